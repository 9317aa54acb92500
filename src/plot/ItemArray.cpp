/*
 * Owns a plot window's items, their parallel names and their equation labels, and keeps
 * item-to-item source references consistent as items are added, removed, swapped and copied.
 * items_ and names_ always change together, so index i means the same item in both, and each label
 * refers to an item through its item field. Removal and swapping rewrite the source and
 * second-source fields of the items and the item field of the labels. Removal also returns an
 * IndexMap, which the caller applies to outside references with RepointAfterRemoval. Creation
 * reads the public window settings and the creation counter.
 */
#include "plot/ItemArray.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace zv {

int16_t RepointAfterRemoval(const IndexMap& map, int16_t ref, int16_t removed) {
    // Negative references and indexes outside the map pass through unchanged. Example: with map
    // {0, -1, 1}, ref 2 becomes 1 and ref 1 becomes removed.
    if (ref < 0 || static_cast<std::size_t>(ref) >= map.size()) return ref;
    const int16_t to = map[static_cast<std::size_t>(ref)];
    return to < 0 ? removed : to;
}

int16_t RepointAfterSwap(int i, int j, int16_t ref) {
    // Any other value, including a negative one, is returned as it is.
    if (ref == i) return static_cast<int16_t>(j);
    if (ref == j) return static_cast<int16_t>(i);
    return ref;
}

bool SecondSourceIsItem(const ItemRecord& item) { return item.derivation != kDerivedEndpointMarker; }

// Capacity is clamped to 1..32001 and reserved up front, so appends within capacity do not
// reallocate.
ItemArray::ItemArray(int capacity) : capacity_(std::clamp(capacity, 1, kMaxInventoryCapacity)) {
    items_.reserve(static_cast<std::size_t>(capacity_));
    names_.reserve(static_cast<std::size_t>(capacity_));
}

void ItemArray::SetName(int i, std::string_view name) {
    // at() throws for an index outside the names.
    names_.at(static_cast<std::size_t>(i)) = std::string(name.substr(0, kItemNameChars));
}

ErrorCode ItemArray::AddItem(int16_t kind, Real lower, Real upper, std::span<const std::string_view> texts,
                             int& index) {
    // Refused before anything is built when the array is full.
    if (!HasRoom()) return err::kNoHayEspacio;
    PlotItem p = MakeDefaultItem(kind);
    const KindInfo* info = FindKind(kind);
    // Black graphics overrides everything. Kinds marked for field colour get colour 4, and all
    // others take the cycle entry for creationCounter, so a counter of 13 picks entry 3.
    if (blackGraphics)
        p.colour = 0;
    else if (info && info->fieldColour)
        p.colour = 4;
    else
        p.colour = static_cast<int16_t>(colourCycle[static_cast<std::size_t>(creationCounter % kColourCycleLength)]);
    // At most five texts are taken. An empty one keeps the kind's default, and each is cut to one
    // less than kItemTextCapacity.
    for (std::size_t s = 0; s < texts.size() && s < 5; ++s)
        if (!texts[s].empty()) p.texts[s] = std::string(texts[s].substr(0, kItemTextCapacity - 1));
    p.lower = p.tableStart = lower;
    p.upper = p.tableEnd = upper;
    p.penWidth = defaultPenWidth;
    p.tableRows = defaultTableRows;
    items_.push_back(std::move(p));
    // An empty name keeps names_ the same length as items_.
    names_.emplace_back();
    index = Top();
    return err::kOk;
}

ErrorCode ItemArray::AddDefaultItem(int16_t kind, Real viewXMin, Real viewXMax, int& index) {
    const KindInfo* info = FindKind(kind);
    std::array<std::string_view, 5> texts{};
    Real lo = viewXMin, hi = viewXMax;
    if (info) {
        texts = info->defaultTexts;
        // Kinds with boundsTwoPi get 0..2π whatever the view; an unknown kind gets empty texts and
        // the view's x range.
        if (info->boundsTwoPi) {
            lo = 0;
            hi = 2 * std::numbers::pi_v<Real>;
        }
    }
    return AddItem(kind, lo, hi, texts, index);
}

void ItemArray::DiscardLast() {
    if (items_.empty()) return;
    const int last = Top();
    items_.pop_back();
    names_.pop_back();
    // Labels of the discarded item go with it. creationCounter is untouched, so the next item gets
    // the same colour again.
    std::erase_if(labels_, [last](const EquationLabel& l) { return l.item == last; });
}

IndexMap ItemArray::RemoveItems(std::span<const int> selected) {
    const int n = Count();
    std::vector<bool> marked(static_cast<std::size_t>(n), false);
    // Out-of-range indexes are ignored, and a duplicate index just marks the same entry again.
    for (int s : selected)
        if (s >= 0 && s < n) marked[static_cast<std::size_t>(s)] = true;
    auto isMarked = [&](int16_t ref) { return ref >= 0 && ref < n && marked[static_cast<std::size_t>(ref)]; };
    // A dependant may stand before its source (after a swap), so one pass is
    // not enough: repeat until no new item is marked.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < n; ++i) {
            const PlotItem& p = items_[static_cast<std::size_t>(i)];
            if (marked[static_cast<std::size_t>(i)]) continue;
            // The second source counts only when it refers to an item rather than the endpoint
            // marker.
            if (isMarked(p.source) || (SecondSourceIsItem(p) && isMarked(p.SecondSource()))) {
                marked[static_cast<std::size_t>(i)] = true;
                changed = true;
            }
        }
    }
    IndexMap map(static_cast<std::size_t>(n), -1);
    std::vector<PlotItem> keptItems;
    std::vector<std::string> keptNames;
    // Reserving the full capacity keeps appends free of reallocation after the vectors are
    // replaced.
    keptItems.reserve(static_cast<std::size_t>(capacity_));
    keptNames.reserve(static_cast<std::size_t>(capacity_));
    for (int i = 0; i < n; ++i) {
        if (marked[static_cast<std::size_t>(i)]) continue;
        // Example: removing item 1 of three gives the map {0, -1, 1}.
        map[static_cast<std::size_t>(i)] = static_cast<int16_t>(keptItems.size());
        keptItems.push_back(std::move(items_[static_cast<std::size_t>(i)]));
        keptNames.push_back(std::move(names_[static_cast<std::size_t>(i)]));
    }
    // Dependants of removed items were marked above, so no kept item maps a reference to -1 here;
    // negative references pass through unchanged.
    auto repoint = [&](int16_t& ref) { ref = RepointAfterRemoval(map, ref, -1); };
    for (PlotItem& p : keptItems) {
        repoint(p.source);
        if (SecondSourceIsItem(p)) repoint(p.SecondSource());
    }
    items_ = std::move(keptItems);
    names_ = std::move(keptNames);
    // Labels are filtered by their old item indexes, so this must run before re-pointing; labels
    // whose index lies outside the old range go too.
    std::erase_if(labels_, [&](const EquationLabel& l) { return l.item < 0 || l.item >= n || map[l.item] < 0; });
    for (EquationLabel& l : labels_) repoint(l.item);
    return map;
}

ErrorCode ItemArray::SwapItems(int i, int j) {
    // Ordering the pair lets one range test cover both argument orders.
    if (i > j) std::swap(i, j);
    // Equal or out-of-range indexes are refused with the select-two error.
    if (i < 0 || j >= Count() || i == j) return err::kSeleccioneDos;
    const PlotItem& later = items_[static_cast<std::size_t>(j)];
    auto between = [&](int16_t ref) { return ref >= i && ref < j; };
    // If the later item depended on an item in [i, j), after the swap it would stand before that
    // source, so the swap is refused.
    if (between(later.source) || (SecondSourceIsItem(later) && between(later.SecondSource()))) return err::kCannotSwap;
    std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
    std::swap(names_[static_cast<std::size_t>(i)], names_[static_cast<std::size_t>(j)]);
    auto exchange = [&](int16_t& ref) { ref = RepointAfterSwap(i, j, ref); };
    for (PlotItem& p : items_) {
        exchange(p.source);
        if (SecondSourceIsItem(p)) exchange(p.SecondSource());
    }
    for (EquationLabel& l : labels_) exchange(l.item);
    // Re-sorting by item keeps the labels in item order, and the stable sort keeps the order of
    // labels that share an item.
    std::stable_sort(labels_.begin(), labels_.end(),
                     [](const EquationLabel& a, const EquationLabel& b) { return a.item < b.item; });
    return err::kOk;
}

ErrorCode ItemArray::DuplicateItem(int index, int& copyIndex) {
    if (!HasRoom()) return err::kNoHayEspacio;
    // Item() throws for a bad index; this runs after the room check.
    const PlotItem& p = Item(index);
    if (p.IsPolynomial()) return err::kNoPuedoCopiar;
    // The copy goes at the end and takes the original's name.
    items_.push_back(CloneItem(p));
    names_.push_back(Name(index));
    copyIndex = Top();
    return err::kOk;
}

ErrorCode ItemArray::EvaluatedCopy(int index, op::Code letter, Real value, int& copyIndex) {
    if (!HasRoom()) return err::kNoHayEspacio;
    const PlotItem& p = Item(index);
    if (p.IsPolynomial()) return err::kNoPuedoCopiar;
    PlotItem copy = CloneItem(p);
    // The copy records the original as its source, so RemoveItems removes it along with the
    // original.
    copy.derivation = kDerivedEvaluatedCopy;
    copy.source = static_cast<int16_t>(index);
    copy.EvaluatedCopyParameter() = static_cast<int16_t>(letter);
    copy.EvaluatedCopyValue() = value;
    const Tree constant = NumberNode(Complex(value));
    for (Tree& t : copy.trees)
        if (t) ReplaceLeaf(t, letter, constant.get());
    items_.push_back(std::move(copy));
    names_.push_back(Name(index));
    copyIndex = Top();
    return err::kOk;
}

ErrorCode ItemArray::ResizeInventory(int n) {
    // Example: with 5 items (Top 4), n = 4 fails because 3 < 4. The n < 1 test only matters for an
    // empty array, where Top is -1.
    if (n - 1 < Top()) return err::kDatosInconsistentes;
    if (n - 1 > kMaxInventoryCapacity - 1) return err::kNoHayEspacio;
    if (n < 1) return err::kDatosInconsistentes;
    // A failed reservation leaves the capacity as it was. A smaller n lowers capacity_ but does
    // not release memory.
    try {
        items_.reserve(static_cast<std::size_t>(n));
        names_.reserve(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return err::kNoHayEspacio;
    }
    capacity_ = n;
    return err::kOk;
}

void ItemArray::Reset() {
    // Capacity, settings and counters are kept.
    items_.clear();
    names_.clear();
    labels_.clear();
}

void ItemArray::TakeOver(std::vector<PlotItem> items, std::vector<std::string> names,
                         std::vector<EquationLabel> labels) {
    constexpr int kRoomAfterOpening = 10;
    const int count = static_cast<int>(items.size());
    // Example: 40 items give a capacity of 50, and 32000 items give 32001, room for one more. More
    // than 32001 items give exactly their count, leaving no room.
    capacity_ = std::clamp(count + kRoomAfterOpening, 1, std::max(kMaxInventoryCapacity, count));
    // Missing names become empty and extra names are dropped, keeping the names parallel to the
    // items.
    names.resize(items.size());
    for (std::string& name : names)
        if (name.size() > kItemNameChars) name.resize(kItemNameChars);
    items_ = std::move(items);
    names_ = std::move(names);
    // Labels are taken as given, without checking their item indexes.
    labels_ = std::move(labels);
}

bool ItemArray::ToggleAllPoints() {
    auto isPoint = [](const PlotItem& p) { return p.kind == KindCode(ItemKind::Point) || p.kind == KindCode(ItemKind::Point3D); };
    const auto first = std::find_if(items_.begin(), items_.end(), isPoint);
    if (first == items_.end()) return false;
    // The first point decides: if it is visible, every point becomes hidden, including points
    // already hidden.
    const uint8_t v = first->visible ? 0 : 1;
    for (PlotItem& p : items_)
        if (isPoint(p)) p.visible = v;
    return true;
}

bool ItemArray::ToggleAllEquations() {
    if (labels_.empty()) return false;
    // Same rule as for points, decided by the first label.
    const uint8_t v = labels_.front().shown ? 0 : 1;
    for (EquationLabel& l : labels_) l.shown = v;
    return true;
}

EquationLabel& ItemArray::AppendLabel(int item, uint32_t rgb, const std::array<uint8_t, 60>& font,
                                      const WorldMap& map, int32_t lineHeightPx) {
    EquationLabel l;
    l.item = static_cast<int16_t>(item);
    // Item() throws for a bad index before anything is appended. The text is the first 60
    // characters of the description.
    l.text = Item(item).texts[4].substr(0, kLabelTextChars);
    l.rgb = rgb;
    l.font = font;
    // Placed one line below the last label in the vector, or at the top-left if there is none.
    const WorldPoint corner = NewLabelCorner(map, lineHeightPx, labels_.empty() ? nullptr : &labels_.back());
    l.rect = {corner.x, corner.x, corner.y, corner.y};
    labels_.push_back(std::move(l));
    // The returned reference is invalidated by the next change to the labels.
    return labels_.back();
}

}  // namespace zv
