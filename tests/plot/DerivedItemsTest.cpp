// Items whose trees come from their source: gradient fields and evaluated copies.
#include <gtest/gtest.h>

#include <cmath>

#include "plot/CompileItem.h"
#include "plot/DerivedItems.h"

namespace zv {
namespace {

// Sets x and y through their letter offsets and then evaluates, returning NaN, after a test
// failure, for a null tree or a failed evaluation.
Real At(FormulaTranslator& ft, const Tree& t, Real x, Real y) {
    ft.SetVariable(op::kLetterX - op::kAt, x);
    ft.SetVariable(op::kLetterY - op::kAt, y);
    EXPECT_NE(t, nullptr);
    if (!t || !ft.EvaluateTree(t.get())) return NAN;
    return t->value.re;
}

// The default implicit item is xx + yy = 13, so F = 13 - (xx + yy) and the field is (-2x, -2y). At
// (1, 2) that gives (-2, -4). The field is added with kind 210, records its source's index, and is
// removed together with its source, leaving the array empty.
TEST(GradientField, CrossesTheLevelCurvesAtRightAngles) {
    FormulaTranslator ft;
    ItemArray a;
    int i = -1;
    a.AddDefaultItem(204, -5, 5, i);
    ASSERT_EQ(CompileItem(a.Item(i), ft), err::kOk);
    int g = -1;
    ASSERT_EQ(AddGradientField(a, i, ft, g), err::kOk);
    const PlotItem& field = a.Item(g);
    EXPECT_EQ(field.kind, 210);
    EXPECT_EQ(field.derivation, kDerivedGradientField);
    EXPECT_EQ(field.source, i);
    EXPECT_EQ(field.colour, 4);
    EXPECT_EQ(At(ft, field.trees[kTreeX], 1, 2), -2);  // F = 13 - (xx + yy)
    EXPECT_EQ(At(ft, field.trees[kTreeY], 1, 2), -4);
    EXPECT_EQ(field.texts[4], "x' = d(13-(xx+yy))/dx; y' = d(13-(xx+yy))/dy");
    // Deleting the curve takes the field with it.
    a.RemoveItems(std::vector<int>{i});
    EXPECT_EQ(a.Count(), 0);
}

// The array holds two items. The first request fails because an explicit item (201) cannot give a
// gradient field. The second fails because the two items already fill the array, leaving no room
// for the field.
TEST(GradientField, RefusedForOtherItemsAndWhenFull) {
    FormulaTranslator ft;
    ItemArray a(2);
    int i = -1, g = -1;
    a.AddDefaultItem(201, -5, 5, i);
    ASSERT_EQ(CompileItem(a.Item(i), ft), err::kOk);
    EXPECT_EQ(AddGradientField(a, i, ft, g), err::kNoPuedoDerivar);
    a.AddDefaultItem(204, -5, 5, i);
    ASSERT_EQ(CompileItem(a.Item(i), ft), err::kOk);
    EXPECT_EQ(AddGradientField(a, i, ft, g), err::kNoHayEspacio);
}

// Freeing every tree copies what a saved document holds. Only the sources are compiled again, and
// RebuildDerivedTrees restores the field and the evaluated copy from them. At (0, 1) the field's y
// part is -2·1 = -2. The copy of "A*x" was made with A = 3, so at x = 2 it gives 6 whatever A
// holds afterwards.
TEST(RebuildDerivedTrees, AfterReadingTreesComeBackFromTheSources) {
    FormulaTranslator ft;
    ItemArray a;
    int curve = -1, line = -1, field = -1, copy = -1;
    a.AddDefaultItem(204, -5, 5, curve);
    a.AddItem(201, -5, 5, std::vector<std::string_view>{"", "A*x"}, line);
    ASSERT_EQ(CompileItem(a.Item(curve), ft), err::kOk);
    ASSERT_EQ(CompileItem(a.Item(line), ft), err::kOk);
    ASSERT_EQ(AddGradientField(a, curve, ft, field), err::kOk);
    ASSERT_EQ(a.EvaluatedCopy(line, op::kLetterA, 3, copy), err::kOk);
    // What a document keeps: texts and records, no trees.
    for (int k = 0; k < a.Count(); ++k)
        for (Tree& t : a.Item(k).trees) FreeTree(t);
    ASSERT_EQ(CompileItem(a.Item(curve), ft), err::kOk);
    ASSERT_EQ(CompileItem(a.Item(line), ft), err::kOk);
    RebuildDerivedTrees(a, ft);
    EXPECT_EQ(At(ft, a.Item(field).trees[kTreeY], 0, 1), -2);
    ft.SetVariable(1, 100);  // A no longer matters in the copy
    EXPECT_EQ(At(ft, a.Item(copy).trees[kTreeY], 2, 0), 6);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// The field's texts are derivative descriptions rather than formulas. Compiling the field item
// still keeps the trees taken from its curve, so the x part at (1, 2) stays -2.
TEST(GradientField, CompilingItKeepsTheTreesFromItsCurve) {
    FormulaTranslator ft;
    ItemArray a;
    int i = -1, g = -1;
    a.AddDefaultItem(204, -5, 5, i);
    ASSERT_EQ(CompileItem(a.Item(i), ft), err::kOk);
    ASSERT_EQ(AddGradientField(a, i, ft, g), err::kOk);
    EXPECT_EQ(CompileItem(a.Item(g), ft), err::kOk);
    EXPECT_EQ(At(ft, a.Item(g).trees[kTreeX], 1, 2), -2);
}

}  // namespace
}  // namespace zv
