/*
 * Builds the shared behaviour of the initial-value dialogs on TComboDlg. It fills the record and
 * colour lists for the item chosen in the first list, and turns the fields or a clicked point into
 * a ControlValues snapshot for the derived Compute. It also handles the common buttons for
 * drawing, watching, deleting, tables and closing. The filling_ flag separates list refills from
 * user choices, so only user choices reach RecordChosen. Every action that would start or change
 * records is refused while the tools report a computation running.
 */
#include "ode/windows/TIvpDlg.h"

#include <cstdio>

#include "dialogs/MessageDialogs.h"
#include "layers/ColourTable.h"
#include "ode/IvpForms.h"
#include "ode/windows/IvpTools.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

using namespace ivp;

constexpr int kCautionCaption = 2;      // "cuidado!"
constexpr int kZPrompt = 433;           // "z ="
constexpr int kDeleteAllString = 1800;  // "borrar todos los pvis?"

// The edits, check boxes and radio buttons the forms read.
constexpr int kEdits[] = {kX, kY, kZ, kT, kDuration, kWidth, kDelay};
constexpr int kChecks[] = {kKeepTexts, kLimited, kFirstRadio, kFirstRadio + 1, kFirstRadio + 2};

}  // namespace

std::string ExactText(Real v) {
    char text[64];
    // The L modifier reads the value as long double, and up to 18 significant digits are written
    // in whichever of fixed or exponent form %g picks.
    std::snprintf(text, sizeof text, "%.18Lg", v);
    return text;
}

TIvpDlg::TIvpDlg(TPlot11Win& window, IvpTools& tools, std::string_view resource, std::vector<int16_t> kinds,
                 bool space)
    : TComboDlg(window, resource, std::move(kinds)), tools_(tools), space_(space) {}

void TIvpDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    if (HasZField()) {
        // The z field and its prompt are hidden in the plane.
        ShowControl(kZ, space_);
        ShowControl(kZPrompt, space_);
    }
    // The delay field starts with the window's current delay.
    if (HasControl(kDelay)) SetText(kDelay, std::to_string(Window().TrajectoryOptions().watchDelay));
    // Fills colours and records for the item already chosen, as if the user had just chosen it.
    ChoiceChanged(kFirstList);
}

void TIvpDlg::ItemsChanged() {
    // The record index is taken before the base class relists the items, so the same position is
    // selected again if it still exists; -1 falls back to the first line.
    const int record = ChosenRecord();
    TComboDlg::ItemsChanged();
    FillRecords(record);
}

void TIvpDlg::ChoiceChanged(int list) {
    if (list != kFirstList) return;
    // New records take the item's trajectory colour until another is chosen.
    const int item = Chosen(kFirstList);
    // A positive trajectory colour wins over the item's own colour; with no item the colour is 0
    // and the record list is left empty.
    if (item >= 0) {
        const PlotItem& p = Window().Items().Item(item);
        FillColours(p.TrajectoryColour() > 0 ? p.TrajectoryColour() : p.colour);
    } else {
        FillColours(0);
    }
    FillRecords(0);
}

void TIvpDlg::OnControl(int id, platform::ControlEvent event) {
    TComboDlg::OnControl(id, event);
    // Selections made while filling are ignored, so a refill never overwrites what the user has
    // typed.
    if (id != kRecords || event != platform::ControlEvent::SelChange || filling_) return;
    const int item = Chosen(kFirstList), record = ChosenRecord();
    if (item >= 0 && record >= 0) RecordChosen(Window().Items().Item(item).attachments[static_cast<std::size_t>(record)]);
}

std::string TIvpDlg::RecordLine(const ItemAttachment& a) const {
    // A record with serial 4 starting at x = 1, y = 2 reads like 4: (1, 2), with z added in space;
    // FormatValue writes the numbers.
    std::string line = std::to_string(a.serial) + ": (" + FormatValue(a.start.x) + ", " + FormatValue(a.start.y);
    if (space_) line += ", " + FormatValue(a.start.z);
    return line + ")";
}

void TIvpDlg::FillRecords(int keep) {
    if (!IsCreated()) return;
    // Only the user's choice of a record shows it in the fields.
    filling_ = true;
    FillRecordList(keep);
    filling_ = false;
}

void TIvpDlg::FillRecordList(int keep) {
    ClearList(kRecords);
    const int item = Chosen(kFirstList);
    if (item < 0) return;
    const std::vector<ItemAttachment>& records = Window().Items().Item(item).attachments;
    for (const ItemAttachment& a : records) AddString(kRecords, RecordLine(a));
    if (records.empty()) return;
    // A keep index out of range selects the first line; an empty list selects nothing.
    SetSelectedIndex(kRecords, keep >= 0 && keep < static_cast<int>(records.size()) ? keep : 0);
}

void TIvpDlg::FillColours(int16_t colour) {
    ClearList(kColour);
    for (int i = 0; i < kColourCount; ++i) {
        const int name = ColourNameString(i);
        AddString(kColour, name ? res::String(name) : std::to_string(i));
    }
    // An invalid colour index selects entry 0.
    SetSelectedIndex(kColour, ColourTable::ValidIndex(colour) ? colour : 0);
}

int TIvpDlg::ChosenRecord() const {
    if (!IsCreated()) return -1;
    const int item = Chosen(kFirstList);
    const int line = SelectedIndex(kRecords);
    // The line is also checked against the item's records, in case the list is older than the
    // item.
    if (item < 0 || line < 0 || line >= static_cast<int>(Window().Items().Item(item).attachments.size())) return -1;
    return line;
}

void TIvpDlg::ChooseRecord(int record) {
    SetSelectedIndex(kRecords, record);
    // Firing the selection change runs the same path as a user's choice, so RecordChosen sees the
    // record.
    OnControl(kRecords, platform::ControlEvent::SelChange);
}

bool TIvpDlg::ChosenItemRecord(int& item, int& record) {
    // When ChosenOne fails, no message is set here.
    if (!ChosenOne(item)) return false;
    record = ChosenRecord();
    if (record >= 0) return true;
    SetText(kResult, res::String(ErrorStringNumber(err::kSeleccioneAlgo)));
    return false;
}

void TIvpDlg::Refused(const BindingOutcome& outcome) {
    Window().ReportError(outcome.error);
    if (outcome.focus != 0) SetFocus(outcome.focus);
}

int32_t TIvpDlg::TypedDelay() {
    int32_t& delay = Window().TrajectoryOptions().watchDelay;
    // The typed value is stored back in the window's options, so later runs use it; ReadDelay
    // falls back on the old delay.
    if (HasControl(kDelay)) delay = ReadDelay(Text(kDelay), Window().Translator(), delay);
    return delay;
}

void TIvpDlg::Start(std::optional<Vec3> at, bool watch) {
    // While a run is going on, a click or a button starts nothing.
    if (tools_.Busy()) return;
    int item = -1;
    if (!ChosenOne(item)) return;
    SetText(kResult, "");
    ControlValues fields;
    for (const int id : kEdits)
        if (HasControl(id)) fields.fields[id] = Text(id);
    for (const int id : kChecks)
        if (HasControl(id)) fields.checks[id] = Checked(id);
    fields.selections[kColour] = SelectedIndex(kColour);
    // A clicked point replaces the typed x and y, and replaces z only in space with a z field.
    if (at) {
        fields.fields[kX] = ExactText(at->x);
        fields.fields[kY] = ExactText(at->y);
        if (space_ && HasZField()) fields.fields[kZ] = ExactText(at->z);
    }
    if (!Compute(item, fields, watch)) return;
    // After a successful run, the first line, which holds the newest record, is selected.
    FillRecords(0);
}

void TIvpDlg::DeleteRecords(bool all) {
    int item = -1, record = -1;
    if (all) {
        if (!ChosenOne(item)) return;
        if (MessageDialog(this, res::String(kCautionCaption), res::String(kDeleteAllString), MsgButtons::YesNo) !=
            kIdYes)
            return;
        Window().Items().Item(item).attachments.clear();
    } else {
        if (!ChosenItemRecord(item, record)) return;
        std::vector<ItemAttachment>& records = Window().Items().Item(item).attachments;
        records.erase(records.begin() + record);
    }
    Window().MarkChanged();
    Window().InvalidateBase();
    Window().Invalidate();
    // Tables of the records that went close; the lists show what is left.
    Window().ItemListChanged();
    FillRecords(record);
}

void TIvpDlg::OpenTable() {
    int item = -1, record = -1;
    if (ChosenItemRecord(item, record)) Window().OpenTableWindow(item, record);
}

bool TIvpDlg::OnButton(int id) {
    if (id == kClose) {
        // Closing only hides the dialog and clears its mark; the object and its lists stay, and
        // the next command shows them again.
        HideDialog();
        SetMark(std::nullopt);
        return false;
    }
    // Nothing changes the records while one is being computed.
    if (tools_.Busy()) return false;
    switch (id) {
        case kDraw: Start(std::nullopt, false); break;
        case kWatch: Start(std::nullopt, true); break;
        case kDelete: DeleteRecords(false); break;
        case kDeleteAll: DeleteRecords(true); break;
        case kTable: OpenTable(); break;
        // Any other id goes to the derived dialog's own buttons.
        default: OwnButton(id); break;
    }
    return false;
}

}  // namespace zv
