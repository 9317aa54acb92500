// The inventory's list lines, button enabling and actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/CompileItem.h"
#include "plot/Inventory.h"

namespace zv {
namespace {

// A visible unnamed item lists just its text slot 4; hidden, named and a family, its line gains
// the oculto prefix, the 20-character name in full, and the family's parameter letter, its range
// with three decimals and its step count.
TEST(InventoryLine, HiddenNamedFamily) {
    PlotItem p = MakeDefaultItem(201);
    p.texts[4] = "y = Ax";
    EXPECT_EQ(InventoryLine(p, ""), "y = Ax");
    p.visible = 0;
    p.isFamily = 1;
    p.familyParameter = 1;
    p.familyMin = -1;
    p.familyMax = 2;
    // A negative step count is listed by its size: -20 shows as 20 pasos.
    p.familySteps = -20;
    EXPECT_EQ(InventoryLine(p, "abcdefghijklmnopqrst"),
              "oculto: abcdefghijklmnopqrst: y = Ax familia[a = -1.000 to 2.000; 20 pasos]");
}

// A window with: 0 explicit, 1 polynomial, 2 orbital system, 3 implicit with
// arg(x,y), 4 point, 5 slope field without trajectory.
ItemArray Window() {
    FormulaTranslator ft;
    ItemArray a;
    int i = -1;
    a.AddDefaultItem(201, -5, 5, i);
    a.AddDefaultItem(201, -5, 5, i);
    // Setting the interpolating-polynomial flag makes item 1 the polynomial of the list above.
    a.Item(i).InterpolatingPolynomial() = 1;
    a.AddDefaultItem(219, 0, 1, i);
    a.AddDefaultItem(204, 0, 1, i);
    a.Item(i).texts[4] = "arg(x,y)=1";
    a.AddDefaultItem(209, 0, 1, i);
    a.AddDefaultItem(211, 0, 1, i);
    // Every item is compiled with the one translator before the buttons are asked about it.
    for (int k = 0; k < a.Count(); ++k) CompileItem(a.Item(k), ft);
    return a;
}

// One button case: the selected item indices, the button id, and whether that button should be
// enabled in the six-item window.
struct ButtonRow {
    const char* name;
    std::vector<int> selected;
    int id;
    bool enabled;
};

// Read together, the rows give the rules: edit needs exactly one item, delete and duplicate refuse
// the orbital system, graph needs some selected item other than it, and derive with two selected
// items is an enabled swap.
const ButtonRow kButtonRows[] = {
    {"EditOne", {0}, inventory::kEdit, true},
    {"EditTwo", {0, 3}, inventory::kEdit, false},
    {"DeleteWithoutOrbital", {0, 3, 4}, inventory::kDelete, true},
    {"DeleteOrbital", {0, 2}, inventory::kDelete, false},
    {"DuplicateOrbital", {2}, inventory::kDuplicate, false},
    {"TableExplicit", {0}, inventory::kTable, true},
    {"TableSlopeFieldWithoutTrajectory", {5}, inventory::kTable, false},
    {"TableOrbital", {2}, inventory::kTable, true},
    {"FamilyPolynomial", {1}, inventory::kFamily, false},
    {"FamilyPoint", {4}, inventory::kFamily, true},
    {"GraphOnlyOrbital", {2}, inventory::kGraph, false},
    {"GraphWithOrbital", {2, 4}, inventory::kGraph, true},
    {"EquationNothing", {}, inventory::kEquation, false},
    {"DeriveExplicit", {0}, inventory::kDeriveOrSwap, true},
    {"DerivePolynomial", {1}, inventory::kDeriveOrSwap, false},
    {"DeriveWithTwoArgumentArg", {3}, inventory::kDeriveOrSwap, false},
    {"DerivePoint", {4}, inventory::kDeriveOrSwap, false},
    {"SwapTwo", {3, 4}, inventory::kDeriveOrSwap, true},
    {"WebExplicit", {0}, inventory::kWebOrBox, true},
    {"WebPolynomial", {1}, inventory::kWebOrBox, false},
    {"CloseAlways", {}, inventory::kClose, true},
};

class InventoryButtons : public ::testing::TestWithParam<ButtonRow> {};

TEST_P(InventoryButtons, EnabledBySelection) {
    const ItemArray a = Window();
    // The false argument is the same flag InventoryButtons takes as w3; with it set, the later
    // test shows the labels niveles and caja.
    EXPECT_EQ(InventoryButtonEnabled(a, GetParam().selected, false, GetParam().id), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Buttons, InventoryButtons, ::testing::ValuesIn(kButtonRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InventoryButtonTexts, DeriveBecomesSwapWithTwo) {
    const ItemArray a = Window();
    // Returns the text of the button with that id, or ? when no button has it, so a missing button
    // fails the comparison.
    auto text = [&](std::vector<int> sel, bool w3, int id) {
        for (const auto& b : zv::InventoryButtons(a, sel, w3))
            if (b.id == id) return b.text;
        return std::string("?");
    };
    EXPECT_EQ(text({0}, false, inventory::kDeriveOrSwap), "derivar");
    // Two selected items turn derivar into intercambio.
    EXPECT_EQ(text({0, 4}, false, inventory::kDeriveOrSwap), "intercambio");
    EXPECT_EQ(text({0}, true, inventory::kDeriveOrSwap), "niveles");
    EXPECT_EQ(text({0}, true, inventory::kWebOrBox), "caja");
}

TEST(InventoryActions, EveryActionWaitsForAnOpenEdit) {
    ItemArray a = Window();
    const std::vector<int> sel{0};
    IndexMap map;
    // With the editing flag true every action returns kSeEstaEditando; the last two checks show
    // that nothing was removed or hidden.
    EXPECT_EQ(InventoryDelete(a, sel, true, map), err::kSeEstaEditando);
    EXPECT_EQ(InventoryToggleGraph(a, sel, true), err::kSeEstaEditando);
    EXPECT_EQ(InventoryToggleEquation(a, sel, true), err::kSeEstaEditando);
    EXPECT_EQ(InventorySwap(a, std::vector<int>{0, 4}, true), err::kSeEstaEditando);
    EXPECT_EQ(InventoryRename(a, sel, true, "x"), err::kSeEstaEditando);
    EXPECT_EQ(a.Count(), 6);
    EXPECT_EQ(a.Item(0).visible, 1);
}

TEST(InventoryActions, ToggleGraphSkipsTheOrbitalSystem) {
    ItemArray a = Window();
    // With items 2 and 4 both selected, the point is hidden but the orbital system keeps its
    // visibility.
    ASSERT_EQ(InventoryToggleGraph(a, std::vector<int>{2, 4}, false), err::kOk);
    EXPECT_EQ(a.Item(2).visible, 1);
    EXPECT_EQ(a.Item(4).visible, 0);
    IndexMap map;
    // A selection holding only the orbital system leaves nothing to delete, which gives
    // kSeleccioneAlgo.
    EXPECT_EQ(InventoryDelete(a, std::vector<int>{2}, false, map), err::kSeleccioneAlgo);
}

TEST(InventoryListing, TwoDItemsWithLineEnds) {
    ItemArray a;
    int i = -1;
    a.AddDefaultItem(201, 0, 1, i);
    a.Item(i).texts[4] = "y = x";
    a.AddDefaultItem(301, 0, 1, i);
    a.Item(i).texts[4] = "z = x";
    a.AddDefaultItem(209, 0, 1, i);
    a.Item(i).texts[4] = "(x,y) = (1,2)";
    // The 301 item is left out of the listing, and every listed line, the last one too, ends with
    // \r\n.
    EXPECT_EQ(InventoryListing(a), "y = x\r\n(x,y) = (1,2)\r\n");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(InventoryLines, OneLinePerItemWithNames) {
    ItemArray a;
    int i = -1;
    a.AddDefaultItem(201, 0, 1, i);
    a.Item(i).texts[4] = "y = x";
    a.SetName(i, "recta");
    a.AddDefaultItem(209, 0, 1, i);
    a.Item(i).texts[4] = "(x,y) = (1,2)";
    a.Item(i).visible = 0;
    // A named item is prefixed with its name and a colon; a hidden unnamed one gets only oculto:
    // before its text.
    EXPECT_EQ(InventoryLines(a), (std::vector<std::string>{"recta: y = x", "oculto: (x,y) = (1,2)"}));
    EXPECT_EQ(InventoryCaption("curvas.zv2"), "inventario de curvas.zv2");
}

}  // namespace
}  // namespace zv
