// The equation dialogs without windows: what they show for an item, what OK
// accepts and refuses (first failing field wins), what it reports as changed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "plot2d/CompileItem.h"
#include "plot2d/EquationForm.h"
#include "plot2d/ItemKind.h"

namespace zv {
namespace {

// A 2D item as its dialog leaves it after a successful OK.
PlotItem NewItem(int16_t kind) {
    // Kind 213 is built from kind 201's default record but takes kind 213's default texts, and
    // case 213 below then marks it as an interpolating polynomial.
    const bool polynomial = kind == 213;
    PlotItem p = MakeDefaultItem(polynomial ? int16_t(201) : kind);
    const KindInfo* info = FindKind(kind);
    // Only non-empty default texts overwrite a slot, so a kind's empty entries keep whatever
    // MakeDefaultItem put there.
    for (std::size_t i = 0; i < info->defaultTexts.size(); ++i)
        if (!info->defaultTexts[i].empty()) p.texts[i] = std::string(info->defaultTexts[i]);
    p.colour = 3;
    // These bounds equal Context()'s view interval, so an item whose interval is unlocked reads
    // the same values back on OK and its round trip stays unchanged.
    p.lower = -2.5L;
    p.upper = 3.25L;
    // The cases move kind-specific options away from their starting values, so a round trip that
    // dropped or reset one of them would show up in the packed bytes.
    switch (kind) {
        case 201:
            p.lockedInterval = 1;
            p.tableStart = p.lower;
            p.tableEnd = p.upper;
            p.PeriodStart() = p.lower;
            // Period length is upper minus lower, 3.25 - (-2.5) = 5.75; OK derives it the same
            // way, as the OpenCircleAtUpperEnd row shows with 4.5 - (-2.5) = 7.
            p.PeriodLength() = p.upper - p.lower;
            // FieldsShowTheRecord expects this -3 to show as "3.25000@3" and the arrow value 20 to
            // show as "-2.50000@@@@20".
            p.UpperEndCircle() = -3;
            p.LowerEndArrow() = 20;
            p.density = 2;
            p.densityAt = 1;
            break;
        case 213:
            p.InterpolatingPolynomial() = 1;
            p.PolynomialDegree() = 2;
            p.PolynomialPointSize() = 2;
            p.texts[1] = "0.5x^2-1";
            p.lockedInterval = 1;
            p.tableStart = p.lower;
            p.tableEnd = p.upper;
            p.PointsAlwaysVisible() = 1;
            AllocateItemBuffers(p);
            break;
        case 202:
            p.PositiveROnly() = 1;
            p.LowerEndCircle() = 4;
            break;
        case 203:
            p.ArrowAtT() = 1;
            p.ParametricArrowT() = 1.5L;
            p.arrowT = 1.5L;
            p.arrowSizeLess10 = 5;
            p.PolarPair() = 1;
            break;
        case 204: {
            std::string compiled;
            // The equation as typed stays in texts[4] and its rewritten form goes to texts[2],
            // which is what OK stores (ImplicitEquationStored turns "x^2=y" into "y-(x^2)").
            // EXPECT_EQ in a helper only records a failure and lets the build continue.
            EXPECT_EQ(ImplicitEquationText(p.texts[4], compiled), 0);
            p.texts[2] = compiled;
            p.LongSearch() = 1;
            p.NeedsTracing() = 1;
            p.windowLimit = 0;
            p.texts[3] = "4-xx";
            break;
        }
        case 205:
            p.ChosenLineStyle() = 2;
            p.lineStyle = 2;
            p.SegmentArrows() = 3;
            p.arrowSizeLess10 = -2;
            p.PolarForm() = 1;
            break;
        case 206:
            // With derivation set, the DerivedFormulaNotRead row expects field 212 to go unread,
            // so a broken text there is accepted.
            p.derivation = 50;
            p.source = 0;
            p.texts[1] = "cos(x)";
            p.lockedInterval = 1;
            p.tableStart = p.lower;
            p.tableEnd = p.upper;
            break;
        case 207:
            p.derivation = 60;
            // The inverse radius is 1/2 and the arm ratio is arm 1 over radius 2. OK derives the
            // same relations: CycloidRollsRight gives radius 4 and arm 2, which store 0.25 and
            // 0.5.
            p.CycloidStart() = 0.5L;
            p.CycloidRadius() = 2;
            p.CycloidArm() = 1;
            p.CycloidInverseRadius() = 0.5L;
            p.CycloidArmRatio() = 0.5L;
            p.RollsLeft() = 1;
            break;
        case 208:
            p.ChosenLineStyle() = 1;
            p.lineStyle = 1;
            break;
        case 209:
            p.ChosenLineStyle() = 1;
            p.lineStyle = 1;
            p.ShowComponents() = 1;
            p.ShowArc() = 1;
            p.penWidth = 4;
            break;
        case 210:
            p.FieldDisplay() = 2;
            // Field length is kept in tenths. The value 25 shows as "2.50000", and "12.34" is
            // stored as 123.
            p.fieldLength = 25;
            p.FieldRows() = 30;
            p.fieldTimeFree = 0;
            p.texts[3] = "4-xx";
            p.TrajectoryColour() = 4;
            break;
        case 211:
            p.FieldDisplay() = 0;
            // 400 tenths is 40.0. It round-trips, while FieldLengthTooLong refuses 40.01.
            p.fieldLength = 400;
            p.FieldRows() = 1;
            p.TrajectoryColour() = 7;
            break;
        case 212: p.ConnectPoints() = 1; break;
        case 215:
            p.texts[3] = "1 2 3.5";
            p.penWidth = 3;
            break;
        case 218:
            p.texts[0] = "n";
            p.texts[1] = "1/n^2";
            p.SeriesFirstIndex() = 1;
            p.SeriesLastIndex() = 30;
            p.SeriesPointSize() = 3;
            p.SeriesSizedPoints() = 1;
            p.ConnectPoints() = 1;
            break;
        default: break;
    }
    return p;
}

// Packs the record so a test can compare everything it stores with one equality.
std::vector<uint8_t> Bytes(const PlotItem& p) {
    BinaryWriter w;
    PackPlotItem(p, w);
    return w.bytes();
}

EquationContext Context() {
    EquationContext c;
    c.viewXMin = -2.5L;  // the unlocked items' interval
    c.viewXMax = 3.25L;
    return c;
}

// These are the kinds whose dialogs are round-tripped. Kind 219 is left out because
// AcceptEquationForm refuses it.
const int16_t kKinds[] = {201, 213, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 215, 218};

TEST(EquationForm, EveryKindRoundTripsUnchanged) {
    for (int16_t kind : kKinds) {
        SCOPED_TRACE(kind);
        // A translator per kind keeps one kind's run from sharing a translator with the next.
        FormulaTranslator ft;
        PlotItem p = NewItem(kind);
        p.visible = 0;  // an unchanged OK leaves a hidden item hidden
        const auto before = Bytes(p);
        const EquationForm form = MakeEquationForm(p, Context());
        // With no fields the OK below would read nothing and the round trip would pass trivially.
        ASSERT_FALSE(form.fields.empty());
        const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
        // On a refusal, focus names the field that failed, so it is printed to locate the field.
        EXPECT_EQ(out.error, 0) << "focus " << out.focus;
        EXPECT_EQ(out.changes, 0);
        // Showing every field and reading it back must reproduce the record exactly, byte for
        // byte.
        EXPECT_EQ(Bytes(p), before);
    }
}

TEST(EquationForm, FieldsShowTheRecord) {
    const PlotItem p = NewItem(201);
    const EquationForm f = MakeEquationForm(p, Context());
    EXPECT_EQ(f.Field(212), "xsin(x)");
    // A lower bound of -2.5 with LowerEndArrow 20 shows in five decimals followed by four signs
    // and the arrow value.
    EXPECT_EQ(f.Field(221), "-2.50000@@@@20");
    // UpperEndCircle -3 shows as one sign and 3. Kind 202's LowerEndCircle 4 shows as "@@4" in the
    // next test, and "2@@6" reads back as circle 6 for kind 203.
    EXPECT_EQ(f.Field(223), "3.25000@3");
    // Density 2 with densityAt 1 shows as "2@". DensityAtTurnsOff reads "7@ ignored" back as
    // density 7, densityAt 1, so text after the sign is dropped.
    EXPECT_EQ(f.Field(215), "2@");
    EXPECT_EQ(f.Field(227), "1");
    // Box 271 mirrors lockedInterval; UnlockedSpansTheView unchecks it to store 0.
    EXPECT_TRUE(f.Checked(271));
    EXPECT_FALSE(f.Checked(272));
    // colours[2] carries p.colour.
    EXPECT_EQ(f.colours[2], 3);

    const EquationForm seg = MakeEquationForm(NewItem(205), Context());
    // ChosenLineStyle 2 checks box 253 and not 251; SegmentStyleAndArrows checks 251 to store
    // style 0.
    EXPECT_TRUE(seg.Checked(253));
    EXPECT_FALSE(seg.Checked(251));
    EXPECT_TRUE(seg.Checked(257));
    // The size field shows arrowSizeLess10 plus 10, so -2 shows as 8; ArrowPosition reads "1" back
    // as -9.
    EXPECT_EQ(seg.Field(235), "8");
    // at() throws on a missing id, so an absent label fails the test.
    EXPECT_EQ(seg.labels.at(411), "r1 =");
    EXPECT_EQ(seg.labels.at(414), "t2 =");

    // A fresh segment, line or point is drawn solid, and its dialog says so
    // although offset 16 starts at the field default 1.
    for (const int16_t kind : {int16_t(205), int16_t(208), int16_t(209)}) {
        const EquationForm fresh = MakeEquationForm(MakeDefaultItem(kind), Context());
        EXPECT_TRUE(fresh.Checked(251)) << kind;
        EXPECT_FALSE(fresh.Checked(252)) << kind;
    }

    const EquationForm field = MakeEquationForm(NewItem(210), Context());
    // fieldLength 25 in tenths shows as 2.5.
    EXPECT_EQ(field.Field(225), "2.50000");
    EXPECT_EQ(field.Field(226), "30");
    // Box 276 is checked while fieldTimeFree is 0; FieldLengthInTenths unchecks it to store 1.
    EXPECT_TRUE(field.Checked(276)) << "the field depends on t";
    EXPECT_TRUE(field.fieldColour);
    // colours[3] carries TrajectoryColour, and fieldColour says the dialog offers that second
    // colour.
    EXPECT_EQ(field.colours[3], 4);
}

TEST(EquationForm, FieldsFollowTheWindowNumberFormat) {
    PlotItem p = NewItem(202);
    p.upper = 2 * 3.14159265358979323846L;
    EquationContext c = Context();
    c.format.decimals = 3;
    c.format.width = 10;
    // The value 2*pi with three decimals shows as "6.283".
    EXPECT_EQ(MakeEquationForm(p, c).Field(223), "6.283");
    c.format.decimals = 15;
    c.format.width = 17;
    FormulaTranslator ft;
    const EquationForm f = MakeEquationForm(p, c);
    // With fifteen decimals the lower bound keeps its two-sign circle suffix from LowerEndCircle
    // 4.
    EXPECT_EQ(f.Field(221), "-2.500000000000000@@4");
    // Fifteen decimals read back within the tolerance of the change test.
    EXPECT_EQ(AcceptEquationForm(p, f, ft, c).changes, 0);
}

TEST(EquationForm, RelabelsAndHidesPerKind) {
    PlotItem point = NewItem(209);
    EquationForm f = MakeEquationForm(point, Context());
    // A point in its starting form hides field 213.
    EXPECT_NE(std::find(f.hidden.begin(), f.hidden.end(), 213), f.hidden.end());
    // PointForm 4 relabels field 411 and hides 212 instead. OkCheck sets the same form for
    // ComplexPointSecondNotRead.
    point.PointForm() = 4;
    f = MakeEquationForm(point, Context());
    EXPECT_EQ(f.labels.at(411), "z =");
    EXPECT_NE(std::find(f.hidden.begin(), f.hidden.end(), 212), f.hidden.end());

    PlotItem rec = NewItem(212);
    rec.ComplexForm() = 1;
    f = MakeEquationForm(rec, Context());
    EXPECT_EQ(f.labels.at(411), "nueva z =");

    PlotItem list = NewItem(215);
    EXPECT_EQ(MakeEquationForm(list, Context()).labels.at(414), "x = ");
    // The list label depends on source. NewItem leaves the source as made and gets "x = ", with a
    // trailing space; source 0 gives "t =".
    list.source = 0;
    EXPECT_EQ(MakeEquationForm(list, Context()).labels.at(414), "t =");

    PlotItem par = NewItem(203);
    EXPECT_EQ(MakeEquationForm(par, Context()).caption, "r = f(t) , theta = g(t)");
    // The dialog caption follows PolarPair. EquationCaption with false gives the x/y caption for
    // the same record.
    EXPECT_EQ(EquationCaption(par, false), "x = f(t) , y = g(t)");

    EquationContext full = Context();
    // Without room for two more items, only box 275 is disabled; checking 275 is what adds
    // kSegmentEndPoints.
    full.roomForTwoItems = false;
    f = MakeEquationForm(NewItem(205), full);
    EXPECT_EQ(f.disabled, std::vector<int>{275});
}

// ---- OK refusals and acceptances over the edge list ----

struct OkRow {
    const char* name;
    int16_t kind;
    // Ids not listed keep what MakeEquationForm showed, so each row changes only what it tests.
    std::map<int, std::string> fields;  // replaced field texts
    std::map<int, bool> checks;         // replaced marks
    // An error of 0 with focus 0 means OK accepted the form.
    ErrorCode error;
    int focus;
};

// Two-field rows fix the reading order: formula before bounds, bounds before density, arrow
// position before arrow size, and cycloid radius before density. The limit rows work out as
// follows. Density 0 and 10001 are refused but -10000 passes. Pen width 0 and 31 are refused, but
// 30.4 passes. An upper bound 1e-12 above the lower bound passes, while 1e-14 counts as equal. An
// implicit equation with 250 letters passes, while 251 is refused.
const OkRow kOkRows[] = {
    {"DensityZero", 201, {{215, "0"}}, {}, err::kFueraDeLimites, 215},
    {"Density10001", 201, {{215, "10001"}}, {}, err::kFueraDeLimites, 215},
    {"DensityMinus10000", 201, {{215, "-10000"}}, {}, 0, 0},
    {"DensityAsFormula", 202, {{215, "2*3"}}, {}, 0, 0},
    {"DensityUnreadable", 203, {{215, "3+"}}, {}, err::kDatosInconsistentes, 215},
    {"EqualBounds", 201, {{221, "1"}, {223, "1"}}, {}, err::kDatosInconsistentes, 223},
    {"MinAboveMax", 202, {{221, "2"}, {223, "1"}}, {}, err::kDatosInconsistentes, 223},
    {"BoundBarelyAbove", 202, {{221, "1"}, {223, "1.000000000001"}}, {}, 0, 0},
    {"BoundTooClose", 202, {{221, "1"}, {223, "1.00000000000001"}}, {}, err::kDatosInconsistentes, 223},
    {"FiveAtSigns", 201, {{223, "4.5@@@@@3"}}, {}, err::kNoEntiendo, 223},
    {"NegativeMarker", 201, {{221, "-1@-3"}}, {}, err::kNoEntiendo, 221},
    {"MarkerOnPolynomial", 213, {{223, "4.5@3"}}, {}, err::kNoEntiendo, 223},
    {"MarkerOnCycloid", 207, {{221, "0@2"}}, {}, err::kNoEntiendo, 221},
    {"BoundUnreadable", 206, {{221, "sin("}}, {}, err::kFaltaParentesis, 221},
    {"ImplicitWithoutEqual", 204, {{218, "xx+yy"}}, {}, err::kFaltaIgual, 218},
    {"ImplicitNothingAfterEqual", 204, {{218, "xx+yy="}}, {}, err::kFaltaIgual, 218},
    {"ImplicitBadSide", 204, {{218, "xx+=1"}}, {}, err::kDatosInconsistentes, 218},
    {"ImplicitTooLong", 204, {{218, std::string(251, 'x') + "=1"}}, {}, err::kDemasiado, 218},
    {"ImplicitLongestAccepted", 204, {{218, std::string(250, 'x') + "=1"}}, {}, 0, 0},
    {"RestrictionReadWhileChecked", 204, {{214, "x+"}}, {{272, true}}, err::kDatosInconsistentes, 214},
    {"RestrictionEmptyWhileChecked", 204, {{214, ""}}, {{272, true}}, err::kNadaQueHacer, 214},
    {"RestrictionIgnoredUnchecked", 204, {{214, "x+"}}, {{272, false}}, 0, 0},
    {"FieldRestrictionChecked", 210, {{214, "y+"}}, {{272, true}}, err::kDatosInconsistentes, 214},
    {"FormulaBeforeBounds", 201, {{212, "x+"}, {221, "5"}}, {}, err::kDatosInconsistentes, 212},
    {"BoundsBeforeDensity", 201, {{223, "-3"}, {215, "0"}}, {}, err::kDatosInconsistentes, 223},
    {"SecondFormulaFails", 203, {{212, "cos("}}, {}, err::kFaltaParentesis, 212},
    {"SegmentFourthField", 205, {{214, "2**"}}, {}, err::kDatosInconsistentes, 214},
    {"LineThirdField", 208, {{213, ")"}}, {}, err::kFaltaParentesis, 213},
    {"DerivedFormulaNotRead", 206, {{212, "x+"}}, {}, 0, 0},
    {"ComplexPointSecondNotRead", 209, {{212, "x+"}}, {}, 0, 0},
    {"PenWidthZero", 208, {{227, "0"}}, {}, err::kFueraDeLimites, 227},
    {"PenWidth31", 202, {{227, "31"}}, {}, err::kFueraDeLimites, 227},
    {"PenWidthRounded", 202, {{227, "30.4"}}, {}, 0, 0},
    {"ArrowOutsideBounds", 203, {{234, "4"}}, {{271, true}}, err::kFueraDeLimites, 234},
    {"ArrowIgnoredUnchecked", 203, {{234, "4"}}, {{271, false}}, 0, 0},
    {"ArrowSizeZero", 203, {{235, "0"}}, {}, err::kFueraDeLimites, 235},
    {"ArrowSize1001", 205, {{235, "1001"}}, {}, err::kFueraDeLimites, 235},
    {"ArrowBeforeArrowSize", 203, {{234, "9"}, {235, "0"}}, {{271, true}}, err::kFueraDeLimites, 234},
    {"CycloidRadiusZero", 207, {{235, "0"}}, {}, err::kValorPositivo, 235},
    {"CycloidArmUnreadable", 207, {{236, "("}}, {}, err::kFaltaParentesis, 236},
    {"RadiusBeforeDensity", 207, {{235, "-1"}, {215, "0"}}, {}, err::kValorPositivo, 235},
    {"SeriesIndexTwoLetters", 218, {{211, "nn"}}, {}, err::kNoEntiendo, 211},
    {"SeriesIndexDigit", 218, {{211, "1"}}, {}, err::kNoEntiendo, 211},
    {"SeriesHighBelowLow", 218, {{216, "5"}, {217, "4"}}, {}, err::kDatosInconsistentes, 217},
    {"SeriesLowTooSmall", 218, {{216, "-32766"}}, {}, err::kFueraDeLimites, 216},
    {"SeriesPointSize", 218, {{235, "1001"}}, {}, err::kFueraDeLimites, 235},
    {"FieldLengthTooShort", 210, {{225, "0.05"}}, {}, err::kFueraDeLimites, 225},
    {"FieldLengthTooLong", 211, {{225, "40.01"}}, {}, err::kFueraDeLimites, 225},
    {"FieldRows101", 211, {{226, "101"}}, {}, err::kFueraDeLimites, 226},
    {"PolynomialPointSize", 213, {{225, "0"}}, {}, err::kFueraDeLimites, 225},
    {"PolynomialTextNotRead", 213, {{212, "((("}}, {}, 0, 0},
    {"RecursionSecond", 212, {{212, "x+"}}, {}, err::kDatosInconsistentes, 212},
    {"FormulaTooLongForItsSlot", 202, {{213, std::string(256, '1')}}, {}, err::kDemasiado, 213},
    {"ListAsTyped", 215, {{214, "1 2 ;"}}, {}, 0, 0},
    {"ListTooLongForItsSlot", 215, {{214, std::string(256, '1')}}, {}, err::kDemasiado, 214},
};

// gtest finds PrintTo by argument lookup, so failures name the row instead of dumping its bytes.
void PrintTo(const OkRow& row, std::ostream* os) { *os << row.name; }

class OkCheck : public ::testing::TestWithParam<OkRow> {};

TEST_P(OkCheck, FirstFailingFieldWins) {
    const OkRow& row = GetParam();
    FormulaTranslator ft;
    PlotItem p = NewItem(row.kind);
    // PointForm 4 hides field 212, as RelabelsAndHidesPerKind shows. Among the rows, only
    // ComplexPointSecondNotRead has kind 209 and sets field 212.
    if (row.kind == 209 && row.fields.count(212)) p.PointForm() = 4;  // complex point
    const auto before = Bytes(p);
    // The texts are compared directly as well as through the packed bytes.
    const auto textsBefore = p.texts;
    EquationForm form = MakeEquationForm(p, Context());
    for (const auto& [id, text] : row.fields) form.fields[id] = text;
    for (const auto& [id, on] : row.checks) form.checks[id] = on;
    const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
    EXPECT_EQ(out.error, row.error);
    EXPECT_EQ(out.focus, row.focus);
    // Accepted rows may rewrite the record; only refusals must leave both the record and its texts
    // as they were.
    if (row.error != 0) {
        EXPECT_EQ(Bytes(p), before) << "a refused OK writes nothing";
        EXPECT_EQ(p.texts, textsBefore);
    }
}

// Each row's name becomes its test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EdgeList, OkCheck, ::testing::ValuesIn(kOkRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what OK stores ----

struct StoreRow {
    const char* name;
    int16_t kind;
    std::map<int, std::string> fields;
    std::map<int, bool> checks;
    // The callback checks the record after OK together with the outcome.
    std::function<void(const PlotItem&, const EquationOutcome&)> expect;
};

const StoreRow kStoreRows[] = {
    {"OpenCircleAtUpperEnd",
     201,
     {{223, "4.5@3"}},
     {},
     [](const PlotItem& p, const EquationOutcome&) {
         // The text "4.5@3" on kind 201 stores circle -3 and no arrow. The table end follows the
         // new upper bound, and the period length is 4.5 - (-2.5) = 7.
         EXPECT_EQ(p.upper, 4.5L);
         EXPECT_EQ(p.UpperEndCircle(), -3);
         EXPECT_EQ(p.UpperEndArrow(), 0);
         EXPECT_EQ(p.tableEnd, 4.5L);
         EXPECT_EQ(p.PeriodLength(), 7);
     }},
    {"FourSignsCappedArrow",
     201,
     {{223, "4.5@@@@25"}},
     {},
     [](const PlotItem& p, const EquationOutcome&) {
         // An arrow value of 25 is stored as 20, and the circle is cleared.
         EXPECT_EQ(p.UpperEndArrow(), 20);
         EXPECT_EQ(p.UpperEndCircle(), 0);
     }},
    {"NoSuffixClearsMarkers",
     201,
     {{221, "-1"}, {223, "1"}},
     {},
     [](const PlotItem& p, const EquationOutcome&) {
         // Bounds without a suffix clear the markers left by NewItem.
         EXPECT_EQ(p.LowerEndArrow(), 0);
         EXPECT_EQ(p.UpperEndCircle(), 0);
     }},
    {"ParametricDropsArrows",
     203,
     {{221, "0@@@5"}, {223, "2@@6"}},
     {},
     [](const PlotItem& p, const EquationOutcome&) {
         // For kind 203 the arrow suffix on the lower bound stores neither arrow nor circle, while
         // "@@6" on the upper bound keeps circle 6.
         EXPECT_EQ(p.LowerEndArrow(), 0);
         EXPECT_EQ(p.LowerEndCircle(), 0);
         EXPECT_EQ(p.UpperEndCircle(), 6);
     }},
    {"UnlockedSpansTheView",
     201,
     {{221, "-1"}, {223, "1"}},
     {{271, false}},
     [](const PlotItem& p, const EquationOutcome&) {
         // Unlocked, the bounds come from the view (-2.5 to 3.25), and the typed -1 lands in
         // PeriodStart instead.
         EXPECT_EQ(p.lockedInterval, 0);
         EXPECT_EQ(p.lower, -2.5L);
         EXPECT_EQ(p.upper, 3.25L);
         EXPECT_EQ(p.PeriodStart(), -1);
     }},
    {"PeriodicUnlocks",
     201,
     {{221, "0"}, {223, "2"}},
     {{271, true}, {272, true}},
     [](const PlotItem& p, const EquationOutcome& o) {
         // Box 272 makes the curve periodic and unlocks it even with 271 checked. The bounds 0 and
         // 2 become period start and length, and only geometry is flagged.
         EXPECT_EQ(p.PeriodicExplicit(), 1);
         EXPECT_EQ(p.lockedInterval, 0);
         EXPECT_EQ(p.PeriodStart(), 0);
         EXPECT_EQ(p.PeriodLength(), 2);
         EXPECT_EQ(p.lower, -2.5L);
         EXPECT_EQ(o.changes, kChangedGeometry);
     }},
    {"DensityAtTurnsOff",
     202,
     {{215, "7@ ignored"}},
     {},
     [](const PlotItem& p, const EquationOutcome&) {
         EXPECT_EQ(p.density, 7);
         EXPECT_EQ(p.densityAt, 1);
     }},
    {"PenWidthBecomesDefault",
     202,
     {{227, "4@"}},
     {},
     [](const PlotItem& p, const EquationOutcome& o) {
         // A trailing sign on the width makes it the default reported in the outcome; the width
         // alone counts as an attribute change.
         EXPECT_EQ(p.penWidth, 4);
         EXPECT_EQ(o.defaultPenWidth, 4);
         EXPECT_EQ(o.changes, kChangedAttributes);
     }},
    {"PointSizeBecomesDefault",
     209,
     {{227, "6"}},
     {},
     [](const PlotItem& p, const EquationOutcome& o) {
         // For a point, the width 6 is reported as the default point size with no sign needed, and
         // defaultPenWidth stays 0.
         EXPECT_EQ(p.penWidth, 6);
         EXPECT_EQ(o.defaultPointSize, 6);
         EXPECT_EQ(o.defaultPenWidth, 0);
     }},
    {"ImplicitEquationStored",
     204,
     {{218, "x^2=y"}},
     {},
     [](const PlotItem& p, const EquationOutcome& o) {
         EXPECT_EQ(p.texts[4], "x^2=y");
         // The right side minus the parenthesised left side.
         EXPECT_EQ(p.texts[2], "y-(x^2)");
         EXPECT_EQ(o.changes, kChangedFormulas);
     }},
    {"ImplicitFlags",
     204,
     {{214, "y"}},
     {{271, false}, {273, true}, {274, true}, {272, true}},
     [](const PlotItem& p, const EquationOutcome&) {
         // Unchecking 271 clears LongSearch; 273 sets WatchTracing and 274 sets windowLimit; 272
         // with restriction "y" activates the restriction.
         EXPECT_EQ(p.LongSearch(), 0);
         EXPECT_EQ(p.WatchTracing(), 1);
         EXPECT_EQ(p.windowLimit, 1);
         EXPECT_EQ(p.RestrictionActive(), 1);
         EXPECT_EQ(p.NeedsTracing(), 1);
     }},
    {"SegmentStyleAndArrows",
     205,
     {},
     {{251, true}, {253, false}, {255, true}, {257, false}, {275, true}},
     [](const PlotItem& p, const EquationOutcome& o) {
         EXPECT_EQ(p.ChosenLineStyle(), 0);
         EXPECT_EQ(p.lineStyle, 0);
         EXPECT_EQ(p.SegmentArrows(), 1);
         EXPECT_EQ(p.EndpointMarkers(), 1);
         // A style change, an arrow change and box 275 together raise all three flags.
         EXPECT_EQ(o.changes, kChangedAttributes | kChangedGeometry | kSegmentEndPoints);
     }},
    {"CycloidRollsRight",
     207,
     {{235, "4"}, {236, "2"}},
     {{251, false}, {252, true}},
     [](const PlotItem& p, const EquationOutcome&) {
         // Checking 252 instead of 251 stores RollsLeft 0. Radius 4 gives inverse 1/4, and arm 2
         // gives ratio 2/4.
         EXPECT_EQ(p.RollsLeft(), 0);
         EXPECT_EQ(p.CycloidRadius(), 4);
         EXPECT_EQ(p.CycloidInverseRadius(), 0.25L);
         EXPECT_EQ(p.CycloidArmRatio(), 0.5L);
     }},
    {"ArrowPosition",
     203,
     {{234, "3.25"}, {235, "1"}},
     {{271, true}},
     [](const PlotItem& p, const EquationOutcome&) {
         // The value 3.25 equals the upper bound and is accepted, while ArrowOutsideBounds refuses
         // 4. Size 1 is stored as 1 - 10 = -9.
         EXPECT_EQ(p.arrowT, 3.25L);
         EXPECT_EQ(p.ParametricArrowT(), 3.25L);
         EXPECT_EQ(p.arrowSizeLess10, -9);
     }},
    {"FieldLengthInTenths",
     210,
     {{225, "12.34"}, {226, "2*50"}},
     {{276, false}, {251, true}, {253, false}},
     [](const PlotItem& p, const EquationOutcome& o) {
         // "12.34" becomes 123 tenths and "2*50" is evaluated to 100 rows. Unchecking 276 stores
         // fieldTimeFree 1, and checking 251 stores display 0.
         EXPECT_EQ(p.fieldLength, 123);
         EXPECT_EQ(p.FieldRows(), 100);
         EXPECT_EQ(p.fieldTimeFree, 1);
         EXPECT_EQ(p.FieldDisplay(), 0);
         EXPECT_EQ(o.changes, kChangedAttributes | kChangedGeometry);
     }},
    {"SeriesIndexes",
     218,
     {{216, "-3"}, {217, "-3"}, {235, "9"}},
     {{272, false}},
     [](const PlotItem& p, const EquationOutcome&) {
         // An equal first and last index are accepted; only a last index below the first is
         // refused.
         EXPECT_EQ(p.SeriesFirstIndex(), -3);
         EXPECT_EQ(p.SeriesLastIndex(), -3);
         EXPECT_EQ(p.SeriesPointSize(), 9);
         EXPECT_EQ(p.SeriesSizedPoints(), 0);
     }},
    {"PolynomialOptions",
     213,
     {{225, "7"}},
     {{272, false}},
     [](const PlotItem& p, const EquationOutcome&) {
         EXPECT_EQ(p.PolynomialPointSize(), 7);
         EXPECT_EQ(p.PointsAlwaysVisible(), 0);
         // The polynomial text is not read from the dialog, so texts[1] keeps NewItem's value.
         EXPECT_EQ(p.texts[1], "0.5x^2-1");
     }},
    {"ListNumbers",
     215,
     {{214, "4 5"}},
     {},
     [](const PlotItem& p, const EquationOutcome& o) {
         EXPECT_EQ(p.texts[3], "4 5");
         EXPECT_EQ(o.changes, kChangedFormulas);
     }},
};

void PrintTo(const StoreRow& row, std::ostream* os) { *os << row.name; }

class OkStores : public ::testing::TestWithParam<StoreRow> {};

TEST_P(OkStores, Record) {
    const StoreRow& row = GetParam();
    FormulaTranslator ft;
    PlotItem p = NewItem(row.kind);
    EquationForm form = MakeEquationForm(p, Context());
    for (const auto& [id, text] : row.fields) form.fields[id] = text;
    for (const auto& [id, on] : row.checks) form.checks[id] = on;
    const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
    // A refusal stops here, printing the focus, before the callback checks a record OK never
    // wrote.
    ASSERT_EQ(out.error, 0) << out.focus;
    row.expect(p, out);
}

INSTANTIATE_TEST_SUITE_P(Fields, OkStores, ::testing::ValuesIn(kStoreRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- change flags ----

struct ChangeRow {
    const char* name;
    int16_t kind;
    std::function<void(EquationForm&)> edit;
    // The exact mask of change flags OK must report.
    int changes;
};

// A bound moved by 1e-15 counts as unchanged, while 3.5 flags geometry. Formula edits flag
// formulas; colours, styles and widths flag attributes; density, bounds and options flag geometry.
const ChangeRow kChangeRows[] = {
    {"Nothing", 202, [](EquationForm&) {}, 0},
    {"Formula", 202, [](EquationForm& f) { f.fields[213] = "2"; }, kChangedFormulas},
    {"Colour", 203, [](EquationForm& f) { f.colours[2] = 9; }, kChangedAttributes},
    {"FieldColour", 211, [](EquationForm& f) { f.colours[3] = 1; }, kChangedAttributes},
    {"LineStyle", 208,
     [](EquationForm& f) {
         f.checks[252] = false;
         f.checks[253] = true;
     },
     kChangedAttributes},
    {"Density", 203, [](EquationForm& f) { f.fields[215] = "3"; }, kChangedGeometry},
    {"BoundWithinTolerance", 202, [](EquationForm& f) { f.fields[223] = "3.250000000000001"; }, 0},
    {"Bound", 202, [](EquationForm& f) { f.fields[223] = "3.5"; }, kChangedGeometry},
    {"Option", 212, [](EquationForm& f) { f.checks[276] = false; }, kChangedGeometry},
    {"FormulaAndWidth", 210,
     [](EquationForm& f) {
         f.fields[211] = "y";
         f.fields[227] = "2";
     },
     kChangedFormulas | kChangedAttributes},
    {"SegmentPointsAlone", 205, [](EquationForm& f) { f.checks[275] = true; }, kChangedGeometry | kSegmentEndPoints},
};

void PrintTo(const ChangeRow& row, std::ostream* os) { *os << row.name; }

class ChangeFlags : public ::testing::TestWithParam<ChangeRow> {};

TEST_P(ChangeFlags, ComparedWithTheStoredRecord) {
    const ChangeRow& row = GetParam();
    FormulaTranslator ft;
    PlotItem p = NewItem(row.kind);
    // Hidden first so the last check can tell whether OK showed it again.
    p.visible = 0;
    EquationForm form = MakeEquationForm(p, Context());
    row.edit(form);
    const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
    ASSERT_EQ(out.error, 0) << out.focus;
    EXPECT_EQ(out.changes, row.changes);
    EXPECT_EQ(p.visible, row.changes != 0 ? 1 : 0) << "any change shows the item again";
}

INSTANTIATE_TEST_SUITE_P(Edits, ChangeFlags, ::testing::ValuesIn(kChangeRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EquationForm, ImplicitEditDiscardsTracedComponents) {
    FormulaTranslator ft;
    PlotItem p = NewItem(204);
    // Two attachments so that their removal is visible.
    p.attachments.resize(2);
    EquationForm form = MakeEquationForm(p, Context());
    EXPECT_EQ(AcceptEquationForm(p, form, ft, Context()).changes, 0);
    EXPECT_EQ(p.attachments.size(), 2u) << "an unchanged equation keeps its curve";
    // The same form, now holding the record's shown texts, with only the equation changed.
    form.fields[218] = "xx+yy=4";
    EXPECT_EQ(AcceptEquationForm(p, form, ft, Context()).changes, kChangedFormulas);
    EXPECT_TRUE(p.attachments.empty());
    // A changed equation marks the curve for tracing again.
    EXPECT_EQ(p.NeedsTracing(), 1);
}

TEST(EquationForm, DerivedItemsKeepTheirFormulas) {
    FormulaTranslator ft;
    PlotItem p = NewItem(210);
    p.derivation = kDerivedGradientField;
    p.source = 0;
    EquationForm form = MakeEquationForm(p, Context());
    // The formula fields become read-only, in this order.
    EXPECT_EQ(form.readOnly, (std::vector<int>{211, 212, 214}));
    // Broken and empty texts in read-only fields raise no error. Only the width counts, and
    // texts[0] keeps its stored "xx-yy".
    form.fields[211] = "((";
    form.fields[212] = "";
    form.fields[227] = "5";
    const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
    EXPECT_EQ(out.error, 0);
    EXPECT_EQ(out.changes, kChangedAttributes);
    EXPECT_EQ(p.texts[0], "xx-yy");
    EXPECT_EQ(p.penWidth, 5);

    PlotItem q = NewItem(204);
    // A derivation on an implicit item makes its equation field 218 read-only.
    q.derivation = 50;
    EquationForm implicitForm = MakeEquationForm(q, Context());
    EXPECT_NE(std::find(implicitForm.readOnly.begin(), implicitForm.readOnly.end(), 218), implicitForm.readOnly.end());
    implicitForm.fields[218] = "no equation";
    EXPECT_EQ(AcceptEquationForm(q, implicitForm, ft, Context()).error, 0);
    EXPECT_EQ(q.texts[4], "xx+yy=13");
}

TEST(EquationForm, KindsWithoutDialogAreRefused) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(219);
    // An empty form suffices: the kind alone draws kNoPuedoEditar.
    EXPECT_EQ(AcceptEquationForm(p, EquationForm{}, ft, Context()).error, err::kNoPuedoEditar);
}

TEST(EquationForm, HelpTopicsAndColourTitles) {
    // Each literal is split after its hex escape because a following hex digit such as 'c' would
    // otherwise be read into that escape.
    const std::pair<int16_t, const char*> topics[] = {{201,
                                                       "expl\xED"
                                                       "cita"},
                                                      {202, "polar"},
                                                      {203, "param\xE9trica"},
                                                      {204,
                                                       "impl\xED"
                                                       "cita"},
                                                      {205, "segmento"},
                                                      {207, "cicloides"},
                                                      {208, "recta"},
                                                      {209, "formas"},
                                                      {215, "formas"},
                                                      {210, "dx/dt"},
                                                      {211, "dy/dx"},
                                                      {212, "recursi\xF3n"},
                                                      {206, ""}};
    // Kind 206 expects an empty topic.
    for (const auto& [kind, topic] : topics) EXPECT_EQ(EquationHelpTopic(MakeDefaultItem(kind)), topic) << kind;
    // Kind 213 needs NewItem because its topic follows the polynomial flag set on the record built
    // from kind 201.
    EXPECT_EQ(EquationHelpTopic(NewItem(213)), "polin\xF3mica");
    EXPECT_EQ(CurveColourTitle(208), "recta");
    EXPECT_EQ(CurveColourTitle(209), "punto");
    EXPECT_EQ(CurveColourTitle(205), "segmento");
    // Titles are also given for kinds 304 and 315.
    EXPECT_EQ(CurveColourTitle(304), "superficie");
    EXPECT_EQ(CurveColourTitle(315), "plano");
    EXPECT_EQ(CurveColourTitle(201), "curva");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Every field of the dialog is broken at once; mending them one at a time
// walks the focus through the fields in the order OK reads them.
struct OrderRow {
    const char* name;
    int16_t kind;
    std::map<int, bool> checks;
    std::vector<std::pair<int, std::string>> broken;  // in reading order
};

// The checks switch on optional fields (271 for arrow position, 272 for restriction) so those
// fields are read and take their place in the order. The series index letter is read before the
// formula, and the point size before the indexes.
const OrderRow kOrderRows[] = {
    {"Explicit", 201, {{271, true}}, {{212, "x+"}, {221, "("}, {223, "@"}, {215, "0"}, {227, "0"}}},
    {"Parametric",
     203,
     {{271, true}},
     {{211, "("}, {212, "("}, {221, "a+"}, {223, "b+"}, {234, "99"}, {235, "0"}, {215, "0"}, {227, "99"}}},
    {"Implicit", 204, {{272, true}}, {{214, "+"}, {218, "x"}, {227, "31"}}},
    {"Segment", 205, {}, {{211, "("}, {212, "("}, {213, "("}, {214, "("}, {235, "0"}, {227, "0"}}},
    {"Cycloid", 207, {}, {{221, "("}, {223, "("}, {234, "("}, {235, "0"}, {236, "("}, {215, "0"}, {227, "0"}}},
    {"VectorField",
     210,
     {{272, true}},
     {{211, "("}, {212, "("}, {214, "("}, {215, "0"}, {225, "0"}, {226, "0"}, {227, "0"}}},
    {"Series", 218, {}, {{211, "2"}, {212, "("}, {235, "0"}, {216, "("}, {217, "("}, {227, "0"}}},
    {"Polynomial", 213, {}, {{221, "("}, {223, "("}, {215, "0"}, {225, "0"}, {227, "0"}}},
};

void PrintTo(const OrderRow& row, std::ostream* os) { *os << row.name; }

class ErrorOrder : public ::testing::TestWithParam<OrderRow> {};

TEST_P(ErrorOrder, FocusWalksTheFields) {
    const OrderRow& row = GetParam();
    FormulaTranslator ft;
    PlotItem p = NewItem(row.kind);
    const auto before = Bytes(p);
    // The untouched form supplies the shown text for mending each field.
    const EquationForm good = MakeEquationForm(p, Context());
    EquationForm form = good;
    for (const auto& [id, on] : row.checks) form.checks[id] = on;
    for (const auto& [id, text] : row.broken) form.fields[id] = text;
    // On each pass OK must refuse, focus the next broken field and leave the record alone; then
    // that field gets its shown text back.
    for (const auto& [id, text] : row.broken) {
        const EquationOutcome out = AcceptEquationForm(p, form, ft, Context());
        EXPECT_NE(out.error, 0) << id;
        EXPECT_EQ(out.focus, id);
        EXPECT_EQ(Bytes(p), before);
        form.fields[id] = good.Field(id);
    }
    // With every field mended and the checks kept, the form is valid again.
    EXPECT_EQ(AcceptEquationForm(p, form, ft, Context()).error, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ErrorOrder, ::testing::ValuesIn(kOrderRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv
