/*
 * Implements the window layer that holds the number format, the axis and grid pen widths, the
 * print format, the item colours and the defaults-file flags. Its state moves through GatherState
 * and ApplyState, used both by the document header and by the defaults file. Set-up reads the
 * defaults file and places the window. Destruction writes the file back unless the owner exists
 * and no longer counts as created. Commands for pen widths, number format and child defaults sit
 * in a table chained to the base layer's.
 */
#include "layers/windows/TVekWin.h"

#include <string>

#include "layers/windows/LaunchValues.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/MessageDialogs.h"
#include "dialogs/TDlg.h"
#include "layers/WindowStateHeader.h"
#include "platform/CommandTable.h"
#include "platform/Settings.h"
#include "platform/TopLevel.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kInputCaption = 5;      // "input"
constexpr int kPrinterWidthPrompt = 15;
constexpr int kScreenWidthPrompt = 16;
constexpr int kDecimalsField = 211;
constexpr int kWidthField = 212;
constexpr int kScientificBox = 271;

// The number format dialog: whichever of decimals, field width and
// scientific notation the window offers.
class TNumberFormatDlg final : public TDlg {
public:
    // The resource is chosen from the format, so the dialog shows only the fields that format
    // offers.
    TNumberFormatDlg(TVekWin* window, NumberFormat& format)
        : TDlg(window, NumberFormatDialogName(format)), window_(window), format_(format) {}

protected:
    void SetupWindow() override {
        TDlg::SetupWindow();
        if (HasControl(kDecimalsField)) SetText(kDecimalsField, std::to_string(format_.decimals));
        if (HasControl(kWidthField)) SetText(kWidthField, std::to_string(format_.width));
        if (HasControl(kScientificBox)) Check(kScientificBox, format_.scientific);
    }

    bool OnButton(int id) override {
        if (id != kIdOk) return true;
        int32_t decimals = format_.decimals;
        int32_t width = format_.width;
        if (HasControl(kDecimalsField) && !Read(kDecimalsField, decimals)) return false;
        if (HasControl(kWidthField) && !Read(kWidthField, width)) return false;
        // Without a scientific box, the current setting is kept.
        const bool scientific = HasControl(kScientificBox) ? Checked(kScientificBox) : format_.scientific;
        if (const ErrorCode code = ApplyNumberFormat(format_, decimals, width, scientific); code != err::kOk) {
            ShowError(this, code);
            // Focus goes to the decimals field whatever ApplyNumberFormat rejected.
            SetFocus(kDecimalsField);
            return false;
        }
        return true;
    }

private:
    bool Read(int field, int32_t& value) {
        Real read = 0;
        if (const ErrorCode code = window_->ReadNumber(Text(field), read); code != err::kOk) {
            ShowError(this, code);
            SetFocus(field);
            return false;
        }
        // The text is parsed as a real, so formulas are accepted, and the result is rounded to an
        // integer.
        value = RoundToInt(read);
        return true;
    }

    TVekWin* window_;
    NumberFormat& format_;
};

}  // namespace

WindowPlacement CheckedPlacement(const WindowPlacement& stored, int screenWidth, int screenHeight,
                                 int captionPlusMenuHeight, RandomSource& random) {
    // Sums in 64 bits: a damaged file may hold values near the int32 limits.
    const bool fits = stored.x >= 0 && stored.y >= 0 && stored.height >= 72 && stored.width >= 120 &&
                      int64_t{stored.x} + stored.width <= screenWidth &&
                      int64_t{stored.y} + stored.height <= screenHeight;
    // For example, x 100 and width 800 on a 1024-wide screen fit (900 ≤ 1024); x 300 gives 1100,
    // so the built-in random placement is used instead.
    if (fits) return stored;
    return BuiltInPlacement(random, screenWidth, captionPlusMenuHeight);
}

TVekWin::TVekWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPreWin(launch, parent), kind_(kind) {
    // The file name depends only on the window kind; the other flags start from the launch values.
    defaults_.fileName = std::string(DefaultsFileName(kind));
    defaults_.useFile = launch.useDefaultsFile;
    defaults_.defaultsForChildren = launch.childDefaults;
}

TVekWin::~TVekWin() = default;

int32_t TVekWin::KindCode() const { return zv::KindCode(kind_); }

std::string TVekWin::FormatNumber(Real value) const { return zv::FormatNumber(value, format_); }

// ---------------------------------------------------------------- header and state

void TVekWin::GatherState(WindowState& state) const {
    TPreWin::GatherState(state);
    state.print = print_;
    state.placement = placement_;
    // A created window reports its current normal placement and maximised state; before creation
    // the stored placement stands.
    if (IsCreated()) {
        const platform::Placement p = NormalPlacement();
        state.placement = {p.x, p.y, p.width, p.height, IsMaximised()};
    }
}

void TVekWin::ApplyState(const WindowState& state) {
    TPreWin::ApplyState(state);
    print_ = state.print;
    placement_ = state.placement;
}

void TVekWin::WriteStateHeader(BinaryWriter& out, int32_t kindCode) const {
    WindowState state;
    GatherState(state);
    // HeaderKindCode picks between the passed kind code and the window's own.
    WriteWindowStateHeader(out, HeaderKindCode(kindCode, KindCode()), state);
}

int32_t TVekWin::ReadStateHeader(BinaryReader& in) {
    WindowState state;
    // The state starts from the window's current values and is applied only for a positive
    // version, so a failed read changes nothing.
    GatherState(state);
    const int32_t version = ReadWindowStateHeader(in, KindCode(), state);
    if (version > 0) ApplyState(state);
    return version;
}

void TVekWin::PlaceChecked(const WindowPlacement& placement) {
    const platform::Size screen = platform::ScreenSize();
    const WindowPlacement p = CheckedPlacement(placement, screen.width, screen.height,
                                               platform::CaptionHeight() + platform::MenuHeight(), ProcessRandom());
    // placement_ keeps the checked placement, not the stored one.
    placement_ = p;
    SetPlacement({p.x, p.y, p.width, p.height, p.maximised});
}

// ---------------------------------------------------------------- defaults file

void TVekWin::ReadDefaultsFile() {
    DefaultsContents contents;
    GatherState(contents.state);
    // When ReadDefaults fails, the window gets a built-in random placement and nothing else is
    // applied.
    if (!ReadDefaults(platform::SettingsDirectory(), KindCode(), defaults_, contents, itemColours_)) {
        const platform::Size screen = platform::ScreenSize();
        const WindowPlacement p =
            BuiltInPlacement(ProcessRandom(), screen.width, platform::CaptionHeight() + platform::MenuHeight());
        placement_ = p;
        MoveWindow(p.x, p.y, p.width, p.height);
        return;
    }
    // The state is applied first, then the last document and the placement; the layer slots come
    // last.
    ApplyState(contents.state);
    SetLastDocument(contents.lastDocument);
    PlaceChecked(contents.state.placement);
    UnpackSlots(contents.slots);
}

void TVekWin::WriteDefaultsFile() {
    DefaultsContents contents;
    GatherState(contents.state);
    // Also while the window is being destroyed, where it counts as created no more.
    const platform::Placement p = NormalPlacement();
    contents.state.placement = {p.x, p.y, p.width, p.height, IsMaximised()};
    // Each layer packs its settings into the slots before the file is written.
    PackSlots(contents.slots);
    contents.lastDocument = LastDocument();
    WriteDefaults(platform::SettingsDirectory(), KindCode(), defaults_, contents, itemColours_);
}

void TVekWin::PackSlots(SlotArrays&) const {}
void TVekWin::UnpackSlots(const SlotArrays&) {}

// A window goes by itself unless its owner is going with everything it owns
// (the main frame at exit); only then is nothing written.
bool TVekWin::ClosedByItself() const {
    platform::Window* owner = Owner();
    return owner == nullptr || owner->IsCreated();
}

// ---------------------------------------------------------------- commands

void TVekWin::NumberFormatChanged() { Invalidate(); }
void TVekWin::PenWidthsChanged() { Invalidate(); }

void TVekWin::DecimalsCommand() {
    NumberFormat edited = format_;
    TNumberFormatDlg dialog(this, edited);
    // The dialog edits a copy, and the window's format changes only on OK.
    if (dialog.Execute() != kIdOk) return;
    format_ = edited;
    MarkChanged();
    NumberFormatChanged();
}

void TVekWin::PenWidthCommand(int id) {
    const bool printer = id == kCmdAxisPenPrinter || id == kCmdGridPenPrinter;
    // The command id selects the width by reference; any id not listed falls through to the grid
    // printer width.
    int32_t& width = id == kCmdAxisPenScreen    ? penWidths_.axisScreen
                     : id == kCmdAxisPenPrinter ? penWidths_.axisPrinter
                     : id == kCmdGridPenScreen  ? penWidths_.gridScreen
                                                : penWidths_.gridPrinter;
    std::string text = std::to_string(width);
    TInpDlg dialog(this, res::String(kInputCaption), res::String(printer ? kPrinterWidthPrompt : kScreenWidthPrompt),
                   &text, 10);
    if (dialog.Execute() != kIdOk) return;
    Real value = 0;
    if (const ErrorCode code = ReadNumber(text, value); code != err::kOk) {
        ShowErrorCode(code);
        return;
    }
    const int32_t read = RoundToInt(value);
    // Negative widths are refused, and printer widths are raised to at least 1: a read of 0
    // becomes 1 for paper but stays 0 for the screen.
    if (read < 0) {
        ShowErrorCode(err::kValorPositivo);
        return;
    }
    width = printer && read < 1 ? 1 : read;
    MarkChanged();
    PenWidthsChanged();
}

void TVekWin::SetupWindow() {
    TPreWin::SetupWindow();
    // Defaults are read only after the base layer has set up the window.
    ReadDefaultsFile();
}

const platform::CommandTable& TVekWin::ClassCommands() {
    using W = TVekWin;
    auto penWidth = [](W& w, int id) { w.PenWidthCommand(id); };
    // The table is built once; ids it lacks are looked up in TPreWin's table.
    static const platform::LayerCommands<W> table("TVekWin", &TPreWin::ClassCommands(), {
        {kCmdAxisPenScreen, penWidth},
        {kCmdAxisPenPrinter, penWidth},
        {kCmdGridPenScreen, penWidth},
        {kCmdGridPenPrinter, penWidth},
        {kCmdDecimals, platform::Call<&W::DecimalsCommand>},
        {kCmdChildDefaults, [](W& w, int) { w.defaults_.defaultsForChildren = !w.defaults_.defaultsForChildren; },
         nullptr, [](const W& w, int) { return w.defaults_.defaultsForChildren; }},
    });
    return table;
}

void TVekWin::OnDestroy() {
    // The defaults file is written before the base's OnDestroy runs; WriteDefaultsFile reads the
    // placement even though the window no longer counts as created.
    if (ClosedByItself()) WriteDefaultsFile();
    TPreWin::OnDestroy();
}

}  // namespace zv
