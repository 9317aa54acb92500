#pragma once
// The inventory of one plot window: its items in drawing order, their names,
// their equation labels, and the counters that pick colours and number
// polynomials. Operations keep every item-to-item reference right; references
// held elsewhere in the window (shaded regions, free texts, the current item)
// are re-pointed by the caller from the index map the operations return.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "plot/EquationLabel.h"
#include "plot/PlotItem.h"

namespace zv {

inline constexpr int kDefaultInventoryCapacity = 36;
inline constexpr int kMaxInventoryCapacity = 32001;
inline constexpr std::size_t kItemNameChars = 20;  // stored in 21 bytes
inline constexpr int kColourCycleLength = 10;

// old index -> new index, -1 for a removed item.
using IndexMap = std::vector<int16_t>;

class ItemArray {
public:
    explicit ItemArray(int capacity = kDefaultInventoryCapacity);

    int Top() const { return static_cast<int>(items_.size()) - 1; }
    int Count() const { return static_cast<int>(items_.size()); }
    int Capacity() const { return capacity_; }
    bool HasRoom(int more = 1) const { return Count() + more <= capacity_; }
    // Equation commands need room for the item and one spare entry.
    bool EquationCommandsEnabled() const { return Top() < capacity_ - 1; }

    PlotItem& Item(int i) { return items_.at(static_cast<std::size_t>(i)); }
    const PlotItem& Item(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    const std::string& Name(int i) const { return names_.at(static_cast<std::size_t>(i)); }
    // At most 20 characters; a longer name is cut.
    void SetName(int i, std::string_view name);

    std::vector<EquationLabel>& Labels() { return labels_; }
    const std::vector<EquationLabel>& Labels() const { return labels_; }

    // Window settings the array reads when it creates items.
    std::array<int32_t, kColourCycleLength> colourCycle{24, 6, 7, 0, 10, 8, 13, 2, 14, 17};
    bool blackGraphics = false;     // "Gráfico negro": every new item is black
    int16_t defaultPenWidth = 1;
    int16_t defaultTableRows = 50;
    int16_t creationCounter = 0;    // items confirmed from an equation dialog
    int16_t polynomialCounter = 0;  // serial numbers of interpolating polynomials

    // Appends an item with the defaults of its kind, the pen colour of the
    // cycle, the given bounds (also the table range) and the non-empty texts.
    ErrorCode AddItem(int16_t kind, Real lower, Real upper, std::span<const std::string_view> texts, int& index);
    // The item an equation command creates: the kind's default texts and
    // bounds (explicit items span the view's x range, polar and parametric
    // items 0..2 pi).
    ErrorCode AddDefaultItem(int16_t kind, Real viewXMin, Real viewXMax, int& index);
    // The equation dialog was cancelled: the newest entry goes away.
    void DiscardLast();
    // The equation dialog confirmed the new item: the next item takes the next colour.
    void ConfirmCreated() { ++creationCounter; }

    // Removes the selected items and, repeatedly, every item derived from a
    // removed one; labels go with their items. Returns the index map.
    IndexMap RemoveItems(std::span<const int> selected);
    // Exchanges two items with their names, and every reference to them in
    // items and labels. Refused (119) when the later one derives from an
    // item between them, the earlier included.
    ErrorCode SwapItems(int i, int j);
    // Appends a deep copy with its name; refused for polynomials (19) and
    // when full (4).
    ErrorCode DuplicateItem(int index, int& copyIndex);
    // Appends a copy whose trees have the parameter replaced by its value;
    // it derives from the original with code 180.
    ErrorCode EvaluatedCopy(int index, op::Code letter, Real value, int& copyIndex);
    // New capacity n: refused below the number of items (6) and above 32001 (4).
    ErrorCode ResizeInventory(int n);
    // Empties the inventory ("Nuevo").
    void Reset();
    // Takes over the items, names and labels of an opened document; the
    // inventory leaves room for ten more items. Names missing or too long
    // are made right.
    void TakeOver(std::vector<PlotItem> items, std::vector<std::string> names, std::vector<EquationLabel> labels);

    void ToggleVisible(int i) { Item(i).visible = Item(i).visible ? 0 : 1; }
    // Every point item takes the opposite of the first point's visibility.
    // False (nothing to repaint) when there is no point item.
    bool ToggleAllPoints();
    // Every label takes the opposite of the first label's shown flag.
    bool ToggleAllEquations();

    // The label of an item, appended after the others.
    EquationLabel& AppendLabel(int item, uint32_t rgb, const std::array<uint8_t, 60>& font, const WorldMap& map,
                               int32_t lineHeightPx);

private:
    std::vector<PlotItem> items_;
    std::vector<std::string> names_;
    std::vector<EquationLabel> labels_;
    int capacity_;
};

// A reference held outside the array after RemoveItems: its new index, or
// `removed` (free texts use -2, the current item -1) when its item went.
// Values that are no item index (negative anchors) stay as they are.
int16_t RepointAfterRemoval(const IndexMap& map, int16_t ref, int16_t removed);
// A reference held outside the array after SwapItems(i, j).
int16_t RepointAfterSwap(int i, int j, int16_t ref);

// True when SecondSource refers to an item (not a MarkerEndpoint).
bool SecondSourceIsItem(const ItemRecord& item);

}  // namespace zv
