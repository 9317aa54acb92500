/*
 * Keeps the notebook, data and table windows opened beside a plot window, and serves as their host
 * by forwarding items, translator, number format, number reading and change marking to that plot
 * window. Adopt gives each window the plot window's font for its role before creating it. Each
 * window registers a gone callback that clears or erases its pointer here, and the destructor
 * unregisters those callbacks. Notebook text outlives its window in keptNote_. Item edits reach
 * the windows through ItemsRemoved, ItemsSwapped and ItemsChanged, which retarget or destroy
 * tables and move the data window.
 */
#include "plot/windows/TextCompanions.h"

#include <algorithm>

#include "plot/windows/TPlotWin.h"
#include "text/TrajectoryRows.h"
#include "text/windows/TDataWin.h"
#include "text/windows/TNoteWin.h"
#include "text/windows/TTableWin.h"

namespace zv {

namespace {
// Text windows take the graph window's font of their role.
constexpr int kNotebookFontRole = 4;
}  // namespace

TextCompanions::TextCompanions(TPlotWin& window) : window_(window) {}

TextCompanions::~TextCompanions() {
    // Windows still open must not call back into a plot window that is gone.
    if (notebook_) notebook_->SetOnGone(nullptr);
    if (data_) data_->SetOnGone(nullptr);
    for (TTableWin* t : tables_) t->SetOnGone(nullptr);
}

ItemArray& TextCompanions::HostItems() { return window_.Items(); }
FormulaTranslator& TextCompanions::HostTranslator() { return window_.Translator(); }
const NumberFormat& TextCompanions::HostNumberFormat() const { return window_.Format(); }
bool TextCompanions::HostShowsSpace() const { return window_.ShowsSpace(); }

ErrorCode TextCompanions::HostReadNumber(std::string_view text, Real& out) {
    return window_.ReadNumber(std::string(text), out);
}

// The tolerances are stored in a member rather than a local so they stay alive after this call
// returns. They are refreshed from the window on every call.
TrajectoryDriver TextCompanions::HostTrajectoryDriver() {
    tolerances_ = window_.TrajectoryValues();
    const TPlotWin& window = window_;
    return WindowTrajectoryDriver(
        window_.Translator(), window_.Map(), [&window](const PlotItem& item) { return window.TrajectoryRoomOf(item); },
        tolerances_);
}

void TextCompanions::HostDocumentChanged() { window_.MarkChanged(); }
std::string TextCompanions::HostDocumentName() const { return window_.FileName(); }

// The font is assigned before Create, so the window is created already using it.
template <class W>
W& TextCompanions::Adopt(W* window, int fontRole) {
    window->FontRoleRef(fontRole) = window_.Font(fontRole);
    window->Create();
    return *window;
}

// Made on the first call, hidden, and given the text kept from the last notebook. When it goes,
// its text is saved back before the pointer is cleared, so NotebookText still returns it.
TNoteWin& TextCompanions::Notebook() {
    if (notebook_) return *notebook_;
    notebook_ = &Adopt(new TNoteWin(&window_, *this, kNotebookFontRole), kNotebookFontRole);
    notebook_->HideWindow();
    notebook_->SetNoteText(keptNote_);
    notebook_->SetOnGone([this] {
        keptNote_ = notebook_->NoteText();
        notebook_ = nullptr;
    });
    return *notebook_;
}

std::string TextCompanions::NotebookText() const { return notebook_ ? notebook_->NoteText() : keptNote_; }

// Every call opens a new table, even for the same item; each gone callback erases only its own
// pointer.
TTableWin& TextCompanions::OpenTable(int index, int trajectory) {
    TTableWin* table = &Adopt(new TTableWin(&window_, *this, index, trajectory), TTableWin::kTableFontRole);
    tables_.push_back(table);
    table->SetOnGone([this, table] { std::erase(tables_, table); });
    table->Show();
    return *table;
}

// At most one data window exists: a later call refreshes it instead of making another, and every
// call shows it and raises it.
TDataWin& TextCompanions::OpenData() {
    if (!data_) {
        data_ = &Adopt(new TDataWin(&window_, *this), TDataWin::kDataFontRole);
        data_->SetOnGone([this] { data_ = nullptr; });
    } else {
        data_->Refresh();
    }
    data_->ShowWindow();
    data_->BringToFront();
    return *data_;
}

// The map gives each old index its new one; a negative entry, or an index outside the map, counts
// as removed (-1). The loop runs over a copy so that callbacks erasing from tables_ cannot disturb
// it. With map {0, -1, 1}, a table on item 2 follows to 1 and a table on item 1 is destroyed. A
// removed data item becomes max(0, -1) = 0.
void TextCompanions::ItemsRemoved(const IndexMap& map) {
    const auto moved = [&map](int i) { return i >= 0 && i < static_cast<int>(map.size()) ? int{map[static_cast<std::size_t>(i)]} : -1; };
    const std::vector<TTableWin*> tables = tables_;
    for (TTableWin* t : tables) {
        if (const int to = moved(t->ItemIndex()); to >= 0) t->FollowItem(to);
        else t->Destroy();
    }
    if (data_) data_->ShowItem(std::max(0, moved(data_->ItemIndex())));
}

// With a = 1 and b = 3, item 3 maps to 1, item 1 to 3, and others stay; no table closes, so
// tables_ is iterated directly.
void TextCompanions::ItemsSwapped(int a, int b) {
    const auto swapped = [a, b](int i) { return i == a ? b : (i == b ? a : i); };
    for (TTableWin* t : tables_) t->FollowItem(swapped(t->ItemIndex()));
    if (data_) data_->ShowItem(swapped(data_->ItemIndex()));
}

// A table closes when its index is outside the items, or when its item is a trajectory-table kind
// and its trajectory number reaches the attachment count. With two attachments, trajectory 2
// closes.
void TextCompanions::ItemsChanged() {
    const ItemArray& items = window_.Items();
    const std::vector<TTableWin*> tables = tables_;
    for (TTableWin* t : tables) {
        const int i = t->ItemIndex();
        const bool gone = i < 0 || i >= items.Count() ||
                          (IsTrajectoryTableKind(items.Item(i).kind) &&
                           t->Trajectory() >= static_cast<int>(items.Item(i).attachments.size()));
        if (gone) t->Destroy();
    }
    if (data_) data_->Refresh();
}

}  // namespace zv
