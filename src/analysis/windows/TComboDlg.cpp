/*
 * Keeps, for each drop-down list, the accepted item kinds and the item index behind each line.
 * Fill rebuilds a list from the window's items. Chosen maps the selected line back to an item and
 * checks it again. The rest are shared helpers for the tools: formatting numbers, storing into a
 * letter, adding a point item, recording a result on an item, and the graph mark.
 */
#include "analysis/windows/TComboDlg.h"

#include <algorithm>

#include "layers/NumberFormat.h"
#include "plot/CompileItem.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {

TComboDlg::TComboDlg(TPlot11Win& window, std::string_view resource, std::vector<int16_t> kinds)
    : TDlg(&window, resource), window_(window) {
    // The first list is always kFirstList; further lists come through AddList.
    lists_.push_back({kFirstList, std::move(kinds), {}});
}

T2ComboDlg::T2ComboDlg(TPlot11Win& window, std::string_view resource, std::vector<int16_t> kinds,
                       std::vector<int16_t> secondKinds)
    : TComboDlg(window, resource, std::move(kinds)) {
    AddList(kSecondList, std::move(secondKinds));
}

void TComboDlg::AddList(int list, std::vector<int16_t> kinds) { lists_.push_back({list, std::move(kinds), {}}); }

void TComboDlg::SetupWindow() {
    TDlg::SetupWindow();
    // keep = -1, so every list starts on its first qualifying item.
    for (ListState& s : lists_) Fill(s, -1);
}

bool TComboDlg::Qualifies(const ListState& s, int item) const {
    const ItemArray& items = window_.Items();
    if (item < 0 || item >= items.Count()) return false;
    const PlotItem& p = items.Item(item);
    // An item qualifies only if its index is in range, it is visible, it is not built from another
    // item (source < 0) and its kind is in the list's kinds.
    return p.visible && p.source < 0 && std::find(s.kinds.begin(), s.kinds.end(), p.kind) != s.kinds.end();
}

void TComboDlg::Fill(ListState& s, int keep) {
    // Before the control exists nothing is filled; SetupWindow fills every list once it does.
    if (!IsCreated()) return;
    ClearList(s.list);
    s.items.clear();
    int selected = -1;
    for (int i = 0; i < window_.Items().Count(); ++i) {
        if (!Qualifies(s, i)) continue;
        if (i == keep) selected = static_cast<int>(s.items.size());
        s.items.push_back(i);
        AddString(s.list, window_.Items().Item(i).texts[4]);
    }
    // When the kept item is gone the first line is chosen; an empty list gets -1, no selection.
    if (selected < 0 && !s.items.empty()) selected = 0;
    SetSelectedIndex(s.list, selected);
}

void TComboDlg::ItemsChanged() {
    // Chosen is evaluated before Fill clears s.items, so the old line-to-item mapping finds the
    // item to keep.
    for (ListState& s : lists_) Fill(s, Chosen(s.list));
    // The mark may belong to an item that changed, so it is removed.
    SetMark(std::nullopt);
}

bool TComboDlg::ChosenPair(int& first, int& second, bool report) {
    first = Chosen(kFirstList);
    second = Chosen(kSecondList);
    if (first >= 0 && second >= 0) return true;
    NothingChosen(report);
    return false;
}

bool TComboDlg::ChosenOne(int& item) {
    item = Chosen(kFirstList);
    if (item >= 0) return true;
    // A missing choice here is always shown in the result field, never reported by the window.
    NothingChosen(false);
    return false;
}

void TComboDlg::NothingChosen(bool report) {
    if (report) {
        window_.ReportError(err::kSeleccioneAlgo);
        return;
    }
    SetText(kResult, res::String(ErrorStringNumber(err::kSeleccioneAlgo)));
    SetMark(std::nullopt);
}

int TComboDlg::Chosen(int list) const {
    for (const ListState& s : lists_) {
        if (s.list != list || !IsCreated()) continue;
        const int line = SelectedIndex(list);
        // A selection outside the mapping, such as -1 with nothing chosen, gives -1.
        if (line < 0 || line >= static_cast<int>(s.items.size())) return -1;
        const int item = s.items[static_cast<std::size_t>(line)];
        // The item is checked again because it may have been hidden or retyped since the list was
        // filled.
        return Qualifies(s, item) ? item : -1;
    }
    return -1;
}

void TComboDlg::Choose(int list, int item) {
    for (ListState& s : lists_) {
        if (s.list != list) continue;
        Fill(s, item);
        // Runs the tool's ChoiceChanged as a user selection would, but unlike OnControl it leaves
        // the mark in place.
        ChoiceChanged(list);
    }
}

void TComboDlg::OnControl(int id, platform::ControlEvent event) {
    if (event != platform::ControlEvent::SelChange) return;
    for (const ListState& s : lists_)
        if (s.list == id) {
            SetMark(std::nullopt);
            ChoiceChanged(id);
        }
}

std::string TComboDlg::FormatValue(Real v) const { return FormatNumber(v, window_.Format()); }

void TComboDlg::FillLetters() {
    ClearList(kLetterList);
    for (char c = 'A'; c <= 'Z'; ++c) AddString(kLetterList, std::string(1, c));
    SetSelectedIndex(kLetterList, 0);
}

void TComboDlg::StoreInLetter(Real v) {
    const int letter = SelectedIndex(kLetterList);
    if (letter < 0) return;
    // The letter's list line is offset by one: A becomes parameter 1 and Z parameter 26.
    window_.SetParameter(letter + 1, Complex(v));
    window_.MarkChanged();
}

void TComboDlg::MarkPoint(Real x, Real y) {
    ItemArray& items = window_.Items();
    int index = -1;
    // The coordinates go in as text in the window's number format, so the point has exactly the
    // shown precision.
    const std::string xs = FormatValue(x), ys = FormatValue(y);
    const std::array<std::string_view, 2> texts{xs, ys};
    if (ErrorCode e = items.AddItem(KindCode(ItemKind::Point), 0, 1, texts, index)) {
        window_.ReportError(e);
        return;
    }
    if (ErrorCode e = CompileItem(items.Item(index), window_.Translator())) {
        // A point that fails to compile is taken out again; ConfirmCreated runs only after
        // success.
        items.DiscardLast();
        window_.ReportError(e);
        return;
    }
    items.ConfirmCreated();
    window_.AppendItemLabel(index);
    window_.InvalidateBase();
    window_.Invalidate();
    window_.MarkChanged();
    window_.ItemListChanged();
}

void TComboDlg::Record(int item, int16_t key, std::initializer_list<Real> values, const std::string& label) {
    ItemResult r;
    r.key = key;
    // At most 4 values are kept; five values would store the first four. The label is cut to 29
    // characters.
    r.count = static_cast<int16_t>(std::min<std::size_t>(values.size(), 4));
    std::copy_n(values.begin(), r.count, r.values.begin());
    r.label = label.substr(0, 29);
    // The document is marked changed only when AddItemResult returns true.
    if (AddItemResult(window_.Items().Item(item), r)) window_.MarkChanged();
}

void TComboDlg::SetMark(std::optional<WorldPoint> mark) {
    mark_ = mark;
    window_.InvalidateOverlays();
    window_.Invalidate();
}

}  // namespace zv
