// The OK button of the surface dialogs: fields read in order, the item
// written only when all of them are good.
#include <gtest/gtest.h>

#include "plot3d/SurfaceForm.h"
#include "plot3d/SurfaceKinds.h"

namespace zv {
namespace {

// One field to overwrite, keyed by its control id, and the error AcceptSurfaceForm must return for
// it.
struct FormCase {
    const char* name;
    int control;
    const char* text;
    ErrorCode error;  // 0: accepted
};

// Each row changes a single field of a default explicit-surface form. The node counts in the
// comments are the products of the two grid sizes that come from the division fields.
const FormCase kFormCases[] = {
    {"Formula", 213, "x*y", err::kOk},
    {"FormulaThatDoesNotParse", 213, "sin((", 108},
    {"UpperBoundEqualToLower", 223, "-3.141582653589793", err::kDatosInconsistentes},
    {"BoundAsAFormula", 224, "2pi", err::kOk},
    {"DivisionsBeyondTheNodeLimit", 217, "162", err::kFueraDeLimites},  // 37 x 163 = 6031 nodes
    {"DivisionsJustWithinTheNodeLimit", 217, "161", err::kOk},           // 37 x 162 = 5994 nodes
    {"DivisionsZero", 216, "0", err::kFueraDeLimites},
    {"ResolutionAtItsTop", 219, "32000", err::kOk},
    {"ResolutionBelow", 220, "1", err::kFueraDeLimites},
    {"PenWidthBeyond", 227, "31", err::kFueraDeLimites},
};

class SurfaceFormRows : public testing::TestWithParam<FormCase> {};

// Every field is read before anything is written. A refused row must leave both texts[2] and
// SlowDraw as they were, even though check 272 is set; an accepted row writes SlowDraw as 1.
TEST_P(SurfaceFormRows, EachFieldIsCheckedAndTheItemIsWrittenOnlyWhenAllAreGood) {
    const FormCase& c = GetParam();
    ItemArray items;
    int index = 0;
    ASSERT_EQ(AddSurfaceItem(items, kExplicitSurface, index), err::kOk);
    PlotItem& p = items.Item(index);
    FormulaTranslator ft;
    SurfaceForm form = MakeSurfaceForm(p, NumberFormat{});
    EXPECT_EQ(form.fields.at(213), "sin(xx+yy)/(xx+yy)");
    form.fields[c.control] = c.text;
    form.checks[272] = true;
    const SurfaceOutcome out = AcceptSurfaceForm(p, form, ft);
    EXPECT_EQ(out.error, c.error) << c.name;
    if (c.error != err::kOk) {
        // Focus goes to the control that failed, except that control 221 reports control 223.
        EXPECT_EQ(out.focus, c.control == 221 ? 223 : c.control) << c.name;
        EXPECT_EQ(p.texts[2], "sin(xx+yy)/(xx+yy)");
        EXPECT_EQ(p.SlowDraw(), 0);
    } else {
        EXPECT_TRUE(out.changed);
        EXPECT_EQ(p.SlowDraw(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, SurfaceFormRows, testing::ValuesIn(kFormCases),
                         [](const testing::TestParamInfo<FormCase>& i) { return std::string(i.param.name); });

// A parametric form stores field 211 in texts[0]. A spherical form has no field 211 at all.
// Cylindrical surfaces have a named template and tubes have an empty one.
TEST(SurfaceForm, ParametricAndSphericalFormulasGoToTheirSlots) {
    ItemArray items;
    int index = 0;
    FormulaTranslator ft;
    ASSERT_EQ(AddSurfaceItem(items, kParametricSurface, index), err::kOk);
    SurfaceForm form = MakeSurfaceForm(items.Item(index), NumberFormat{});
    form.fields[211] = "t";
    ASSERT_EQ(AcceptSurfaceForm(items.Item(index), form, ft).error, err::kOk);
    EXPECT_EQ(items.Item(index).texts[0], "t");
    ASSERT_EQ(AddSurfaceItem(items, kSphericalSurface, index), err::kOk);
    form = MakeSurfaceForm(items.Item(index), NumberFormat{});
    EXPECT_EQ(form.fields.at(214), "1.0+0.25sin(3u)");
    EXPECT_EQ(form.fields.count(211), 0u);
    EXPECT_EQ(SurfaceTemplate(kCylindricalSurface), "EQUA302");
    EXPECT_TRUE(SurfaceTemplate(kTube).empty());
}

}  // namespace
}  // namespace zv
