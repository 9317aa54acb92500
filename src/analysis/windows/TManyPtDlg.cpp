/*
 * Adds many point items at once, either from a letter and a range of indices or from text pasted
 * from the clipboard. SetupWindow sets the defaults. Draw first reads the common style, then adds
 * the points through AddListedPoints or AddPastedPoints. Every item added is labelled and drawn
 * even when the adder then reports an error.
 */
#include "analysis/windows/TManyPtDlg.h"

#include "platform/Clipboard.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// The colour role of the item colour the equation dialogs' "color" sets.
constexpr int kItemColourRole = 8;

}  // namespace

// pointSize_ may be empty; the size field then starts at 3.
TManyPtDlg::TManyPtDlg(TPlot11Win& window, std::function<int16_t()> pointSize)
    : TDlg(&window, "MANYPTS"), window_(window), pointSize_(std::move(pointSize)) {}

void TManyPtDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(res::String(279) + " [" + window_.FileName() + "]");
    Check(kSolid, true);
    Check(kCartesian, true);
    Check(kPaste, true);
    SetText(kSize, std::to_string(pointSize_ ? pointSize_() : 3));
    ClearList(kLetters);
    for (char c = 'A'; c <= 'Z'; ++c) AddString(kLetters, std::string(1, c));
    // N is the letter chosen at first.
    SetSelectedIndex(kLetters, 'N' - 'A');
    SetText(kFrom, "1");
    SetText(kTo, "10");
    const char* defaults[] = {"2.54", "1.047", "0.785"};
    // The default values of the three coordinate fields.
    for (int k = 0; k < 3; ++k) SetText(kFirstCoordinate + k, defaults[k]);
    ShowLabels();
}

void TManyPtDlg::ShowLabels() {
    const bool polar = Checked(kPolar);
    // Fields 412 and 413 name the two coordinates as cartesian or polar.
    SetText(412, polar ? "r =" : "x =");
    SetText(413, polar ? "theta =" : "y =");
}

bool TManyPtDlg::ReadStyle(PointStyle& style) {
    int32_t size = 0;
    // 1..32767 keeps the size within the int16_t it is stored in.
    if (ErrorCode e = window_.Translator().EvaluateBoundedInteger(Text(kSize), 1, 32767, size)) {
        window_.ReportError(e);
        SetFocus(kSize);
        return false;
    }
    style.size = static_cast<int16_t>(size);
    style.solid = !Checked(kCircle);
    style.components = Checked(271), style.componentsDotted = Checked(272);
    style.arc = Checked(273), style.arcDotted = Checked(274);
    style.polar = Checked(kPolar);
    // The colour is the one the "color" button's window last set for that role.
    style.colour = static_cast<int16_t>(window_.RoleIndex(kItemColourRole));
    return true;
}

void TManyPtDlg::Draw() {
    PointStyle style;
    if (!ReadStyle(style)) return;
    ItemArray& items = window_.Items();
    const int before = items.Count();
    int added = 0;
    ErrorCode e = err::kOk;
    if (Checked(kList)) {
        int32_t from = 0, to = 0;
        for (const auto& [id, value] : {std::pair{kFrom, &from}, std::pair{kTo, &to}})
            if (ErrorCode f = window_.Translator().EvaluateBoundedInteger(Text(id), -2147483647, 2147483647, *value)) {
                window_.ReportError(f);
                SetFocus(id);
                return;
            }
        const int letter = SelectedIndex(kLetters);
        // With no letter selected, N is used. Only the first two coordinate fields are passed.
        e = AddListedPoints(items, static_cast<char>('A' + (letter < 0 ? 'N' - 'A' : letter)), from, to,
                            {Text(kFirstCoordinate), Text(kFirstCoordinate + 1)}, style, window_.Translator(), added);
    } else {
        e = AddPastedPoints(items, platform::ClipboardText(), style, window_.Translator(), added);
    }
    // Points added before a failure stay, and each one is labelled.
    for (int i = before; i < items.Count(); ++i) window_.AppendItemLabel(i);
    if (items.Count() > before) {
        window_.MarkChanged();
        window_.InvalidateBase();
        window_.Invalidate();
        window_.ItemListChanged();
    }
    // The error comes after the redraw, so the points already added are visible when it is shown.
    if (e) window_.ReportError(e);
}

void TManyPtDlg::OnControl(int id, platform::ControlEvent event) {
    // Clicking either coordinate radio switches the field labels at once.
    if ((id == kCartesian || id == kPolar) && event == platform::ControlEvent::Clicked) ShowLabels();
}

bool TManyPtDlg::OnButton(int id) {
    switch (id) {
        case kDraw: Draw(); return false;
        case kColourButton: window_.OpenColourWindow(kItemColourRole); return false;
        case 2: HideDialog(); return false;
        default: return false;
    }
}

}  // namespace zv
