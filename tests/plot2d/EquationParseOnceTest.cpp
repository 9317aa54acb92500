// An equation dialog's OK parses each formula once: compiling the item takes
// the trees the dialog kept instead of parsing the texts again.
#include <gtest/gtest.h>

#include "plot/CompileItem.h"
#include "plot2d/EquationForm.h"
#include "plot/ItemKind.h"

namespace zv {
namespace {

// The view spans -5 to 5 for the default records used here.
EquationContext Context() {
    EquationContext c;
    c.viewXMin = -5;
    c.viewXMax = 5;
    return c;
}

TEST(EquationParseOnce, CompilingTakesTheTreesTheDialogParsed) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(KindCode(ItemKind::Parametric));
    EquationForm form = MakeEquationForm(p, Context());
    form.fields[211] = "cos(t)";
    form.fields[212] = "sin(2t)";
    const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
    ASSERT_EQ(out.error, 0);
    // out.parsed holds one tree per formula slot; trees[0] and [1] are the two typed formulas.
    ASSERT_NE(out.parsed, nullptr);
    const ExprNode* x = out.parsed->trees[0].get();
    const ExprNode* y = out.parsed->trees[1].get();
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    // Given the kept trees, CompileItem installs those same objects instead of parsing again.
    ASSERT_EQ(CompileItem(p, ft, nullptr, out.parsed.get()), 0);
    EXPECT_EQ(p.trees[kTreeX].get(), x);
    EXPECT_EQ(p.trees[kTreeY].get(), y);
    // The tree is moved out, which leaves the slot empty so it cannot be installed twice.
    EXPECT_EQ(out.parsed->trees[0], nullptr) << "a kept tree is handed over once";
}

TEST(EquationParseOnce, ImplicitItemsKeepTheRewrittenEquation) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(KindCode(ItemKind::Implicit));
    EquationForm form = MakeEquationForm(p, Context());
    form.fields[218] = "xx+yy=4";
    const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
    ASSERT_EQ(out.error, 0);
    // The kept text and tree are the rewritten equation in slot 2, not the typed one.
    EXPECT_EQ(out.parsed->texts[2], p.texts[2]);
    EXPECT_NE(out.parsed->trees[2], nullptr);
}

TEST(EquationParseOnce, ATextChangedSinceIsParsedAgain) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(KindCode(ItemKind::Explicit));
    EquationForm form = MakeEquationForm(p, Context());
    form.fields[212] = "x^3";
    const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
    ASSERT_EQ(out.error, 0);
    const ExprNode* kept = out.parsed->trees[1].get();
    // The text now differs from the one the dialog parsed, so CompileItem must parse it again.
    p.texts[1] = "x^4";
    ASSERT_EQ(CompileItem(p, ft, nullptr, out.parsed.get()), 0);
    EXPECT_NE(p.trees[kTreeY].get(), kept);
    ASSERT_NE(p.trees[kTreeY], nullptr);
    ft.SetVariable(op::kLetterX - op::kAt, 2);
    EXPECT_TRUE(ft.EvaluateTree(p.trees[kTreeY].get()));
    // At x = 2, x^4 gives 16, where the stale x^3 would give 8.
    EXPECT_EQ(p.trees[kTreeY]->value.re, 16);
}

}  // namespace
}  // namespace zv
