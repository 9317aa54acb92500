#pragma once
// What the inventory dialog shows and allows, without the dialog: the list
// line of each item, which buttons a selection enables and what they read,
// the actions its buttons call, and the plain-text listing of the 2D items.
#include <span>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "plot/ItemArray.h"

namespace zv {

// The button numbers of the inventory dialog.
namespace inventory {
inline constexpr int kEdit = 51;
inline constexpr int kDelete = 52;
inline constexpr int kDuplicate = 739;
inline constexpr int kCopy = 95;
inline constexpr int kTable = 757;
inline constexpr int kFamily = 818;
inline constexpr int kGraph = 736;
inline constexpr int kEquation = 744;
inline constexpr int kName = 793;
inline constexpr int kDeriveOrSwap = 797;
inline constexpr int kWebOrBox = 798;
inline constexpr int kClose = 2;
}  // namespace inventory

// "oculto: ", the name and ": ", the description, the family suffix.
std::string InventoryLine(const PlotItem& item, const std::string& name);

// Every line of the list box, in item order.
std::vector<std::string> InventoryLines(const ItemArray& items);
// "inventario de " and the document name.
std::string InventoryCaption(const std::string& documentName);

// The item has a table window (kinds with a function table, or a
// trajectory for the field and recursion kinds).
bool ItemHasTable(const PlotItem& item, bool window3D);

struct InventoryButton {
    int id = 0;
    bool enabled = false;
    std::string text;  // only where the text depends on the selection or window
};

// The enabling of every button for a selection (indexes in any order).
std::vector<InventoryButton> InventoryButtons(const ItemArray& items, std::span<const int> selected, bool window3D);
bool InventoryButtonEnabled(const ItemArray& items, std::span<const int> selected, bool window3D, int id);

// Actions on a selection. Each answers 111 while an edit is open, and 15
// when the selection does not allow the button.
ErrorCode InventoryDelete(ItemArray& items, std::span<const int> selected, bool editing, IndexMap& map);
ErrorCode InventoryToggleGraph(ItemArray& items, std::span<const int> selected, bool editing);
ErrorCode InventoryToggleEquation(ItemArray& items, std::span<const int> selected, bool editing);
ErrorCode InventorySwap(ItemArray& items, std::span<const int> selected, bool editing);
ErrorCode InventoryRename(ItemArray& items, std::span<const int> selected, bool editing, std::string_view name);

// Command 762: one line per 2D item, its description and CR LF, at most
// 64000 characters.
std::string InventoryListing(const ItemArray& items);

}  // namespace zv
