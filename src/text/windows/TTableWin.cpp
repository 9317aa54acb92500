/*
 * Shows one plot item's table in sections. Rebuild builds the whole text from the host's item,
 * translator and trajectory driver with the window's format, cuts it into sections and shows the
 * first one. ShowSection puts one section into the control and sets the title. item_ and
 * trajectory_ are indices into the host's array and are checked against its current count each
 * time. Every command changes the item, interval, format or section and then rebuilds or selects a
 * section.
 */
#include "text/windows/TTableWin.h"

#include <algorithm>
#include <cstdio>

#include "platform/CommandTable.h"
#include "resources/Resources.h"
#include "text/windows/CheckedFieldsDialog.h"
#include "text/windows/TextWindowHost.h"

namespace zv {

namespace {

constexpr int kInputCaption = 5;  // "input"
constexpr int kNoTable = 137;     // "no hay tabla para este ejemplo"
constexpr int kSectionWord = 342;  // "sección"
constexpr Real kSmallestInterval = 1e-16L;

// Decimals are clamped to 0..15; for example, 2.5 with 3 decimals gives "2.500".
std::string Fixed(Real value, int decimals) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", std::clamp(decimals, 0, 15), value);
    return buffer;
}

}  // namespace

// A negative trajectory starts at the first one, and the format starts from the host's decimals.
TTableWin::TTableWin(platform::Window* parent, TextWindowHost& host, int item, int trajectory)
    : TTextWin(parent, "table", "table.txt", "", kTableFontRole, "TABLEMENU"),
      host_(host),
      item_(item),
      trajectory_(trajectory < 0 ? 0 : trajectory),
      format_(InitialTableFormat(host.HostNumberFormat().decimals)) {}

void TTableWin::SetupWindow() {
    TTextWin::SetupWindow();
    Rebuild();
}

void TTableWin::Rebuild() {
    ItemArray& items = host_.HostItems();
    std::string title;
    if (item_ >= 0 && item_ < items.Count()) {
        PlotItem& item = items.Item(item_);
        table_ = BuildItemTable(item, trajectory_, host_.HostShowsSpace(), host_.HostTranslator(),
                                host_.HostTrajectoryDriver(), format_)
                     .text;
    } else {
        table_ = res::String(kNoTable);
    }
    sections_ = TableSections(table_);
    // The old section number may not exist in the new text, so every rebuild returns to the first
    // section.
    section_ = 0;
    ShowSection();
}

void TTableWin::ShowSection() {
    // The control is filled hidden: a long section shows at once.
    const bool visible = IsVisible();
    if (visible) Hide();
    SetText(std::string(SectionText(table_, sections_, section_)));
    if (visible) Show();
    ItemArray& items = host_.HostItems();
    // For an item out of range, the "no table" text keeps the previous title.
    if (item_ >= 0 && item_ < items.Count())
        SetTitleText(TableTitle(items.Item(item_), trajectory_, section_, SectionCount()));
}

bool TTableWin::SelectSection(int k) {
    if (k < 0 || k >= SectionCount()) return false;
    section_ = k;
    ShowSection();
    return true;
}

void TTableWin::NextItemCommand() {
    ItemArray& items = host_.HostItems();
    if (items.Count() == 0) return;
    const bool inRange = item_ >= 0 && item_ < items.Count();
    // A trajectory kind's attachments come before the next item. For an item 2 with three
    // attachments this shows trajectories 0, 1 and 2, then item 3 trajectory 0. After the last
    // item, or from an index out of range, it goes to item 0.
    if (inRange && IsTrajectoryTableKind(items.Item(item_).kind) &&
        trajectory_ + 1 < static_cast<int>(items.Item(item_).attachments.size())) {
        ++trajectory_;
    } else {
        item_ = inRange && item_ + 1 < items.Count() ? item_ + 1 : 0;
        trajectory_ = 0;
    }
    Rebuild();
}

void TTableWin::ParamsCommand() {
    ItemArray& items = host_.HostItems();
    if (item_ < 0 || item_ >= items.Count()) return;
    PlotItem& item = items.Item(item_);
    Real start = 0, end = 0, rows = 0;
    // bad is set before each step, so a read error focuses that field, a bad interval focuses the
    // end field and a bad row count focuses the rows field. The item changes only after ok,
    // because the check writes to locals.
    const FieldsCheck check = [&](const std::vector<std::string>& texts, int& bad) {
        Real* values[3] = {&start, &end, &rows};
        for (int k = 0; k < 3; ++k) {
            bad = k;
            if (const ErrorCode e = host_.HostReadNumber(texts[static_cast<std::size_t>(k)], *values[k]); e != err::kOk)
                return e;
        }
        bad = 1;
        // The negated test also rejects a NaN; start 0 with end 1e-17 fails.
        if (!(end >= start + kSmallestInterval)) return err::kDatosInconsistentes;
        bad = 2;
        // 0.4 rows rounds to 0 and is rejected; 40000 is above INT16_MAX, so the int16_t cast
        // below cannot overflow.
        if (RoundToInt(rows) < 1) return err::kDatosInconsistentes;
        if (RoundToInt(rows) > INT16_MAX) return err::kFueraDeLimites;
        return err::kOk;
    };
    if (!RunCheckedFieldsDialog(this, "TABLELOHI",
                                {{211, Fixed(item.tableStart, format_.decimals)},
                                 {212, Fixed(item.tableEnd, format_.decimals)},
                                 {213, std::to_string(item.tableRows)}},
                                check))
        return;
    item.tableStart = start;
    item.tableEnd = end;
    item.tableRows = static_cast<int16_t>(RoundToInt(rows));
    items.defaultTableRows = item.tableRows;
    // The interval and rows are stored with the item.
    host_.HostDocumentChanged();
    Rebuild();
}

void TTableWin::FormatCommand() {
    Real decimals = 0, width = 0;
    const FieldsCheck check = [&](const std::vector<std::string>& texts, int& bad) {
        bad = 0;
        if (const ErrorCode e = host_.HostReadNumber(texts[0], decimals); e != err::kOk) return e;
        // Only the decimals are range-checked here; the width is bounded after the dialog closes.
        if (RoundToInt(decimals) < 0 || RoundToInt(decimals) > kMaxDecimals) return err::kFueraDeLimites;
        bad = 1;
        return host_.HostReadNumber(texts[1], width);
    };
    if (!RunCheckedFieldsDialog(this, "FWDP",
                                {{211, std::to_string(format_.decimals)}, {212, std::to_string(format_.width)}}, check))
        return;
    // Decimals are stored first because the width's lower bound depends on them: decimals 5 with
    // width 3 gives 7, and width 5000 gives 1000.
    format_.decimals = RoundToInt(decimals);
    // A column always holds a number of those decimals; very wide columns
    // would only make the table too large to show.
    format_.width = std::clamp(RoundToInt(width), format_.decimals + 2, 1000);
    Rebuild();
}

void TTableWin::JumpCommand() {
    const int count = SectionCount();
    // The user sees sections counted from 1, and the prompt starts with the current one.
    std::string typed = std::to_string(section_ + 1);
    const std::string prompt = res::String(kSectionWord) + " [1 ... " + std::to_string(count) + "]";
    if (!AskText(res::String(kInputCaption), prompt, typed, 10)) return;
    Real value = 0;
    if (host_.HostReadNumber(typed, value) != err::kOk) return;
    const int k = RoundToInt(value);
    // A number that is out of range, unreadable or the current section changes nothing.
    if (k >= 1 && k <= count && k - 1 != section_) SelectSection(k - 1);
}

const platform::CommandTable& TTableWin::ClassCommands() {
    using W = TTableWin;
    using platform::Call;
    // Next and previous are enabled only when such a section exists, and jump only when there are
    // at least two sections.
    static const platform::LayerCommands<W> table("TTableWin", &TTextWin::ClassCommands(), {
        {kCmdFormat, Call<&W::FormatCommand>},
        {kCmdNextSection, [](W& w, int) { w.SelectSection(w.section_ + 1); },
         [](const W& w, int) { return w.section_ + 1 < w.SectionCount(); }},
        {kCmdNextItem, Call<&W::NextItemCommand>},
        {kCmdParams, Call<&W::ParamsCommand>},
        {kCmdPreviousSection, [](W& w, int) { w.SelectSection(w.section_ - 1); },
         [](const W& w, int) { return w.section_ > 0; }},
        {kCmdJump, Call<&W::JumpCommand>, [](const W& w, int) { return w.SectionCount() > 1; }},
    });
    return table;
}

}  // namespace zv
