// Which items a parameter change redraws, and what the dependent window takes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "plot2d/Animation.h"
#include "plot2d/CompileItem.h"
#include "plot2d/ParameterDependency.h"

namespace zv {
namespace {

// Parameter indices used by the tests; the letters a to k run from 1 to 11.
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kF = 6, kG = 7, kK = 11;

// A window's items: an explicit curve in A, an implicit curve in B, a curve
// without parameters and an implicit family on K that also uses B.
class ParameterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The parameter values are pushed into the translator before any item is compiled.
        PushValues(store, ft.Store());
        Add(201, {"", "A*x^2"});
        Add(204, {"", "", "", "", "x^2+y^2=B"});
        Add(201, {"", "sin(x)"});
        // The family settings are added after compiling, and the set is built last, so K enters it
        // only through the family fields.
        const int fam = Add(204, {"", "", "", "", "x^2+K*y^2=B"});
        items.Item(fam).isFamily = 1;
        items.Item(fam).familyParameter = kK;
        set = BuildDependencySet(items, ft);
    }
    int Add(int16_t kind, std::vector<std::string_view> texts) {
        int index = -1;
        // EXPECT, not ASSERT, so the helper still returns the index when adding or compiling
        // fails.
        EXPECT_EQ(items.AddItem(kind, -5, 5, texts, index), err::kOk);
        EXPECT_EQ(CompileItem(items.Item(index), ft), err::kOk) << index;
        return index;
    }
    FormulaTranslator ft;
    // Member initialisers run when the fixture is built, so the store holds the defaults before
    // SetUp pushes them.
    ParameterStore store = MakeDefaultParameters();
    ItemArray items;
    DependencySet set;
};

TEST_F(ParameterWindowTest, DependencySetHoldsTheLettersTheItemsUse) {
    EXPECT_TRUE(DependsOnParameter(set, kA));
    EXPECT_TRUE(DependsOnParameter(set, kB));
    EXPECT_TRUE(DependsOnParameter(set, kK));
    EXPECT_FALSE(DependsOnParameter(set, kC));
    EXPECT_FALSE(DependsOnParameter(set, kParamAt));
    // The set also records operation codes, so sin shows up beside the letters.
    EXPECT_TRUE(set.test(op::kSin)) << "every node code is recorded";
}

struct ChangeRow {
    const char* name;
    int index;
    bool redraw;
    std::vector<int> dependents;
    std::vector<int> retrace;
};

TEST_F(ParameterWindowTest, ChangeRedrawsOnlyWhereTheLetterIsUsed) {
    // Dependents are the items that use the letter. A touches only item 0 but still lists items 1
    // and 3 to retrace. K makes the family 3 dependent yet retraces only item 1. Unused letters
    // give no redraw and empty lists.
    const ChangeRow rows[] = {
        {"A_ExplicitOnly", kA, true, {0}, {1, 3}},
        {"B_BothImplicit", kB, true, {1, 3}, {1, 3}},
        {"K_FamilyKeepsItsComponents", kK, true, {3}, {1}},
        {"C_Unused", kC, false, {}, {}},
        {"At_Unused", kParamAt, false, {}, {}},
    };
    for (const ChangeRow& r : rows) {
        const ParameterChange c = ParameterChanged(set, items, ft, r.index);
        EXPECT_EQ(c.redraw, r.redraw) << r.name;
        // In every row the change goes to the dependent window exactly when it redraws.
        EXPECT_EQ(c.toDependentWindow, r.redraw) << r.name;
        EXPECT_EQ(c.dependents, r.dependents) << r.name;
        EXPECT_EQ(c.retrace, r.retrace) << r.name;
    }
}

TEST_F(ParameterWindowTest, SetParameterStoresTheValueEvenWithoutRedraw) {
    // C is used by no item, yet its value still reaches both the store and the translator.
    ParameterChange c = SetParameter(store, set, items, ft, kC, Complex(4, 0));
    EXPECT_FALSE(c.redraw);
    EXPECT_EQ(store.Value(kC), 4);
    EXPECT_EQ(ft.GetVariable(kC), 4);
    c = SetParameter(store, set, items, ft, kA, Complex(2, 0));
    EXPECT_TRUE(c.redraw);
    EXPECT_EQ(ft.GetVariable(kA), 2);
    ASSERT_TRUE(ft.EvaluateTree(items.Item(0).trees[kTreeY].get()));
}

// The window's frame loop: step, push the values, answer the change, draw.
TEST_F(ParameterWindowTest, AnimationFramesRedrawOnlyForUsedLetters) {
    store.tables.lower[kA] = Complex(0, 0);
    store.tables.upper[kA] = Complex(1, 0);
    store.tables.value[kA] = Complex(0, 0);
    store.barUnits = 4;
    LiveAnimation anim(store, kA, AnimationMode::Wrap);
    // With bounds 0 and 1 over 4 units, each frame adds 0.25. After reaching 1 the Wrap mode goes
    // back to 0. At x = 2, A*x^2 is 4A, so A = 0.75 gives 3.
    const Real expected[] = {0.25L, 0.5L, 0.75L, 1, 0};
    for (Real want : expected) {
        anim.Frame();
        // Each frame must push the store into the translator before the change is answered, or the
        // tree would still see the old A.
        PushValues(store, ft.Store());
        const ParameterChange c = ParameterChanged(set, items, ft, kA);
        EXPECT_TRUE(c.redraw);
        ft.SetVariable(op::kLetterX - op::kAt, 2);
        ASSERT_TRUE(ft.EvaluateTree(items.Item(0).trees[kTreeY].get()));
        EXPECT_EQ(items.Item(0).trees[kTreeY]->value.re, want * 4) << "A*x^2 follows A";
    }
    // A Bounce animation of the unused C changes C but asks for no redraw.
    LiveAnimation unused(store, kC, AnimationMode::Bounce);
    unused.Frame();
    EXPECT_FALSE(ParameterChanged(set, items, ft, kC).redraw);
}

TEST_F(ParameterWindowTest, RebuiltAfterDeletion) {
    const int removed[] = {0};
    items.RemoveItems(removed);
    // The set is rebuilt after the deletion; the old set would still hold A.
    set = BuildDependencySet(items, ft);
    EXPECT_FALSE(DependsOnParameter(set, kA));
    EXPECT_FALSE(ParameterChanged(set, items, ft, kA).redraw);
}

TEST(DependencySet, ParametersUsedOutsideTheTrees) {
    FormulaTranslator ft;
    ItemArray items;
    int web = -1;
    const std::string_view webTexts[] = {"", "cos(x)"};
    ASSERT_EQ(items.AddItem(201, -5, 5, webTexts, web), err::kOk);
    ASSERT_EQ(CompileItem(items.Item(web), ft), err::kOk);
    // D comes in through the web seed, F through the type-1001 attachment's formulas, G through
    // the evaluated text, B through the extras' own list, and C and K through the shaded region.
    items.Item(web).WebDefined() = 1;       // a web is defined
    items.Item(web).WebSeedSource() = kD;  // seeded by D
    int field = -1;
    const std::string_view fieldTexts[] = {"", "", "x-y"};
    ASSERT_EQ(items.AddItem(211, -5, 5, fieldTexts, field), err::kOk);
    ItemAttachment a;
    a.type = 1001;
    a.formulas = {"F*x", "y", "0", "1"};
    items.Item(field).attachments.push_back(a);

    EvaluatedText text;
    text.definition.texts = {"G+1", "0", "0", "0"};
    ShadedRegion region;
    // 2 + 9·3 + 225·11 = 2504. With 9 and 225 as place values, this splits back into pattern 2, C
    // = 3 and K = 11.
    region.code = 2 + 9 * kC + 225 * kK;  // pattern 2, left bound C, right bound K
    DependencyExtras extras{{&text, 1}, {&region, 1}, {kB}};

    const DependencySet set = BuildDependencySet(items, ft, extras);
    for (int letter : {kB, kC, kD, kF, kG, kK}) {
        EXPECT_TRUE(DependsOnParameter(set, letter)) << letter;
    }
    EXPECT_FALSE(DependsOnParameter(set, kA));
    EXPECT_EQ(RegionParameters(region), (std::vector<int>{kC, kK}));

    // A seed source left in place without a defined web does not count, so D drops out.
    items.Item(web).WebDefined() = 0;  // without its web the seed means nothing
    EXPECT_FALSE(DependsOnParameter(BuildDependencySet(items, ft), kD));
}

TEST(DependentWindow, TakesEveryValueOnceThenEachChange) {
    ParameterStore owner = MakeDefaultParameters();
    ParameterStore dependent = MakeDefaultParameters();
    owner.tables.value[kA] = Complex(3, 0);
    owner.tables.upper[kA] = Complex(30, 0);
    // The first copy hands over the whole value table and nothing else: the upper bound of A stays
    // at the dependent's default 10.
    CopyValuesToDependent(owner, dependent);
    EXPECT_EQ(dependent.tables.value, owner.tables.value);
    EXPECT_EQ(dependent.Upper(kA), 10) << "only values are handed over";
    owner.tables.value[kA] = Complex(5, 0);
    owner.tables.value[kB] = Complex(6, 0);
    // A single change copies only the named index, so B stays 0 in the dependent.
    CopyValueToDependent(owner, dependent, kA);
    EXPECT_EQ(dependent.Value(kA), 5);
    EXPECT_EQ(dependent.Value(kB), 0);
    EXPECT_EQ(kDependentDocumentName, "animlink.zv2");
}

TEST(DependentWindow, MouseModeStaysWithinTheDrawingModes) {
    // Modes 121 and 126 pass through, while 120 and 127 become 125.
    EXPECT_EQ(DependentMouseMode(121), 121);
    EXPECT_EQ(DependentMouseMode(126), 126);
    EXPECT_EQ(DependentMouseMode(120), 125);
    EXPECT_EQ(DependentMouseMode(127), 125);
}

}  // namespace
}  // namespace zv
