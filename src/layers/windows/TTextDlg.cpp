/*
 * Edits a text annotation, and also its evaluated definition when one is passed; the definition
 * selects the NEWTEXT1 resource. SetupWindow loads the record and definition into the controls. On
 * OK, Confirm reads the anchor, hyphen code and angle; for an evaluated text it then runs
 * ReadDefinition and the window's StoreDefinition before writing the record. The font button edits
 * the record's font at once through the platform font dialog. Every error shows a message and
 * returns false, so the dialog stays open.
 */
#include "layers/windows/TTextDlg.h"

#include <cmath>
#include <string>

#include "dialogs/MessageDialogs.h"
#include "layers/windows/PaintAdapters.h"
#include "layers/windows/TVekWint.h"
#include "platform/FontDialog.h"

namespace zv {

namespace {

// Each component and label text is cut to this many characters when it is read back.
constexpr std::size_t kDefinitionTextChars = 255;
constexpr int kMaxComponentDecimals = 15;
constexpr std::string_view kPlaceholder = "X";
// Component 1 shares the main text field.
constexpr int kComponentFields[3] = {TTextDlg::kText, TTextDlg::kComponent2, TTextDlg::kComponent3};

}  // namespace

TTextDlg::TTextDlg(TVekWint& window, TextAnnotation& record, EvaluatedDefinition* definition)
    : TDlg(&window, definition ? "NEWTEXT1" : "NEWTEXT"), window_(window), record_(record), definition_(definition) {}

void TTextDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetText(kText, record_.text);
    // The hyphen code always starts at 150 with the dashes box unchecked; neither is taken from
    // the record.
    SetText(kDashCode, "150");
    SetText(kAngle, std::to_string(DegreesOfEscapement(record_.font.escapement)));
    Check(kDashes, false);
    Check(kOpaque, record_.transparent == 0);
    // A record anchored to neither the frame nor the figure selects the third radio.
    const int radio = record_.anchor == kAnchorFrame ? kFrame : record_.anchor == kAnchorFigure ? kFigure : kOther;
    for (int id : {kFrame, kFigure, kOther}) Check(id, id == radio);
    if (window_.HasAnchorList()) {
        const std::vector<AnchorChoice> choices = window_.AnchorChoices();
        ClearList(kAnchorList);
        for (std::size_t row = 0; row < choices.size(); ++row) {
            AddString(kAnchorList, choices[row].name);
            // The row whose item equals the record's anchor is preselected; if no row matches,
            // none is selected.
            if (choices[row].item == record_.anchor) SetSelectedIndex(kAnchorList, static_cast<int>(row));
        }
    } else {
        // Without an anchor list, both the list and the third radio are disabled.
        EnableControl(kAnchorList, false);
        EnableControl(kOther, false);
    }
    if (!definition_) return;
    const EvaluatedDefinition& d = *definition_;
    for (std::size_t c = 0; c < 3; ++c) SetText(kComponentFields[c], d.texts[c]);
    SetText(kLabel, d.texts[kLabelPart]);
    for (int c = 0; c < 3; ++c) SetText(kDecimals1 + c, std::to_string(d.decimals[static_cast<std::size_t>(c)]));
    // Five on-boxes: the three components, the label and the expression.
    for (int f = 0; f < 5; ++f) Check(kComponentOn1 + f, d.on[static_cast<std::size_t>(f)] != 0);
}

bool TTextDlg::OnButton(int id) {
    switch (id) {
        // Button id 1 is handled as OK, and Confirm's result decides whether the dialog closes.
        case 1: return Confirm();
        case kFont: ChooseFont(); return false;
        case kClear:
            // Clear does nothing for a plain text.
            if (!definition_) return false;
            Check(kDashes, false);
            SetText(kText, "");
            for (int f = 0; f < 5; ++f) Check(kComponentOn1 + f, false);
            // Clear unchecks every box and empties component 1, then confirms; on success it ends
            // the dialog with 1 itself.
            return Confirm() ? (EndDialog(1), true) : false;
        default: return true;
    }
}

bool TTextDlg::Confirm() {
    // The text is cut to kAnnotationTextChars first, so hyphen replacement works on the cut text.
    std::string text = Text(kText).substr(0, kAnnotationTextChars);
    const uint8_t transparent = Checked(kOpaque) ? 0 : 1;

    int16_t anchor = kAnchorFigure;
    if (Checked(kFrame)) {
        anchor = kAnchorFrame;
    } else if (Checked(kOther)) {
        const std::vector<AnchorChoice> choices = window_.AnchorChoices();
        const int rows = static_cast<int>(choices.size());
        // A list with a single row needs no selection: that row is taken.
        const int row = rows == 1 ? 0 : SelectedIndex(kAnchorList);
        // An empty list or no chosen row: the dialog waits for a choice.
        if (rows == 0 || row < 0 || row >= rows) return false;
        anchor = choices[static_cast<std::size_t>(row)].item;
    }

    int32_t dashCode = 0;
    if (Checked(kDashes)) {
        Real b = 0;
        // A non-finite number is reported as out of limits, the same way as a read error.
        if (const ErrorCode e = window_.ReadNumber(Text(kDashCode), b); e != err::kOk || !std::isfinite(b)) {
            ShowError(this, e != err::kOk ? e : err::kFueraDeLimites);
            SetFocus(kDashCode);
            return false;
        }
        dashCode = RoundToInt(b);
        text = ReplaceHyphens(text, dashCode);
    }

    Real angle = 0;
    if (const ErrorCode e = window_.ReadNumber(Text(kAngle), angle); e != err::kOk || !std::isfinite(angle)) {
        ShowError(this, e != err::kOk ? e : err::kFueraDeLimites);
        SetFocus(kAngle);
        return false;
    }

    if (definition_) {
        if (!ReadDefinition(dashCode)) return false;
        int16_t id = record_.definition;
        // A positive result is an error code, a negative one means there is nothing to compute,
        // and zero means the definition was stored.
        const int code = window_.StoreDefinition(*definition_, id, true);
        if (code > 0) {
            ShowError(this, static_cast<ErrorCode>(code));
            return false;
        }
        if (code < 0) {
            // Nothing to compute: the text as read (empty when component 1 is) decides.
            record_.text = text;
            return true;
        }
        text = std::string(kPlaceholder);  // counts as not empty; what shows is computed
    }

    record_.text = text;
    record_.transparent = transparent;
    record_.anchor = anchor;
    // Confirming always makes the text visible.
    record_.visible = 1;
    record_.font.escapement = EscapementOfDegrees(RoundToInt(angle));
    return true;
}

bool TTextDlg::ReadDefinition(int32_t dashCode) {
    EvaluatedDefinition d = *definition_;
    // A dash code of 0 (dashes off) leaves the definition's own code in place.
    if (dashCode > 0) d.dashCode = dashCode;
    for (std::size_t c = 0; c < 3; ++c) d.texts[c] = Text(kComponentFields[c]).substr(0, kDefinitionTextChars);
    d.texts[kLabelPart] = Text(kLabel).substr(0, kDefinitionTextChars);
    for (int f = 0; f < 5; ++f) d.on[static_cast<std::size_t>(f)] = Checked(kComponentOn1 + f) ? 1 : 0;
    for (int c = 0; c < 3; ++c) {
        if (!d.on[static_cast<std::size_t>(c)]) continue;
        Real v = 0;
        ErrorCode e = window_.ReadNumber(Text(kDecimals1 + c), v);
        // Decimals must lie in 0..15, and NaN fails the comparison as well. Components that are
        // switched off skip the check and keep their decimals.
        if (e == err::kOk && !(v >= 0 && v <= kMaxComponentDecimals)) e = err::kFueraDeLimites;
        if (e != err::kOk) {
            ShowError(this, e);
            SetFocus(kDecimals1 + c);
            return false;
        }
        d.decimals[static_cast<std::size_t>(c)] = RoundToInt(v);
    }
    // The count is recomputed from the on flags; the caller's definition is replaced only after
    // all reads succeeded.
    d.componentsOn = CountComponentsOn(d);
    *definition_ = std::move(d);
    return true;
}

void TTextDlg::ChooseFont() {
    platform::FontChoice choice;
    choice.font = ToPlatformFont(record_.font);
    // The font dialog works in tenths of a point: 12 pt becomes 120, and integer division turns a
    // returned 125 into 12.
    choice.pointSizeTenths = record_.pointSize * 10;
    choice.color = record_.colour;
    choice.showEffects = true;
    if (!platform::ChooseFontDialog(this, choice)) return;
    // The escapement set by the angle field survives the font choice.
    const int32_t escapement = record_.font.escapement;
    record_.font = FromPlatformFont(choice.font);
    record_.font.escapement = escapement;
    record_.pointSize = static_cast<int16_t>(choice.pointSizeTenths / 10);
    record_.colour = choice.color;
    // The font takes effect and marks the window changed at once, even if the text dialog is later
    // cancelled.
    window_.MarkChanged();
}

}  // namespace zv
