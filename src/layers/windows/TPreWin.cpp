/*
 * Keeps the window's colour table, colour roles and pen context, and derives every drawing colour
 * and pen from them under the current context. Changes go through SetRoleIndex and EditColour,
 * which mark the document changed when colourEdit_ is set and repaint the background when its
 * colour is touched. They then call virtual notifications that derived layers override. The colour
 * window is made on first use for a role. Loading state keeps only valid role indices and then
 * replaces the table.
 */
#include "layers/windows/TPreWin.h"

#include "dialogs/IntegerInput.h"
#include "layers/ColourWindow.h"
#include "layers/NumberReader.h"
#include "layers/WindowStateHeader.h"
#include "layers/windows/TColWin.h"
#include "platform/CommandTable.h"

namespace zv {

namespace {
// Roles are numbered 0 to kColourRoleCount - 1.
bool ValidRole(int role) { return role >= 0 && role < kColourRoleCount; }
}  // namespace

TPreWin::TPreWin(const LaunchValues& launch, platform::Window* parent) : TFontWin(launch, parent) {}

TPreWin::~TPreWin() = default;

// An invalid role gives entry 0 instead of failing.
int TPreWin::RoleIndex(int role) const { return ValidRole(role) ? roles_.index[static_cast<std::size_t>(role)] : 0; }

bool TPreWin::SetRoleIndex(int role, int index) {
    // Both the role and the index must be valid; otherwise nothing changes and false is returned.
    if (!ValidRole(role) || !ColourTable::ValidIndex(index)) return false;
    roles_.index[static_cast<std::size_t>(role)] = static_cast<int16_t>(index);
    ColourChangeMarks();
    // The background is set again before derived layers are notified, so they see the new colour.
    if (role == kBackgroundRole) ApplyBackground();
    ColourRoleChanged(role, roles_.notification[static_cast<std::size_t>(role)]);
    return true;
}

ErrorCode TPreWin::EditColour(int index, int red, int green, int blue) {
    // A refused edit returns the table's own error code and changes nothing else.
    if (const ErrorCode code = colours_.Edit(index, red, green, blue); code != err::kOk) return code;
    ColourChangeMarks();
    // Only an edit to the entry the background role points at repaints the background.
    if (index == roles_.Background()) ApplyBackground();
    if (colourWindow_) colourWindow_->Refresh();
    ColourEntryChanged(index);
    return err::kOk;
}

void TPreWin::SetColours(const ColourTable& colours) {
    // Replacing the whole table neither marks the document changed nor calls the notifications.
    colours_ = colours;
    ApplyBackground();
    if (colourWindow_) colourWindow_->Refresh();
}

ColourWord TPreWin::Colour(int index, bool paletteAware) const {
    return ColourOfIndex(colours_, index, drawContext_.colour, paletteAware);
}

ColourWord TPreWin::RoleColour(int role, bool paletteAware) const {
    return ColourOfRole(colours_, roles_, role, drawContext_.colour, paletteAware);
}

ColourWord TPreWin::LineColourOf(int index) const { return LineColour(colours_, roles_, index, drawContext_.colour); }

PenDescription TPreWin::MakeItemPen(int colourIndex, int width, int styleCode) const {
    return MakePen(colours_, roles_, colourIndex, width, styleCode, drawContext_);
}

void TPreWin::OpenColourWindow(int role, const std::string& caption) {
    if (!ValidRole(role)) return;
    if (!colourWindow_) {
        // The window is kept only if Create succeeds; otherwise it is deleted and colourWindow_
        // stays null, so the next call tries again.
        auto* window = new TColWin(this);
        if (!window->Create()) {
            delete window;
            return;
        }
        colourWindow_ = window;
    }
    colourWindow_->OpenForRole(role, caption);
}

void TPreWin::GatherState(WindowState& state) const {
    TFontWin::GatherState(state);
    state.colours = colours_;
    state.roles = roles_;
    state.colourEdit = colourEdit_;
}

void TPreWin::ApplyState(const WindowState& state) {
    TFontWin::ApplyState(state);
    // The roles' captions and notifications are the window kind's, not the file's.
    for (int r = 0; r < kColourRoleCount; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // A role index from the file that lies outside the table keeps the current entry.
        if (ColourTable::ValidIndex(state.roles.index[k])) roles_.index[k] = state.roles.index[k];
    }
    colourEdit_ = state.colourEdit;
    // SetColours comes last, so the background is taken from the loaded table with the new roles.
    SetColours(state.colours);
}

ErrorCode TPreWin::ReadNumber(const std::string& text, Real& value) { return ReadPlainNumber(text, value); }

ErrorCode TPreWin::ReadInteger(const std::string& text, int32_t minimum, int32_t maximum, int32_t& value) {
    // The result is read into a copy, so value is left unchanged on any error.
    int32_t read = value;
    // Numbers are read through the virtual ReadNumber, so a layer that overrides it decides what
    // integer fields accept.
    const ErrorCode code = ReadIntegerInput(true, text, minimum, maximum, read, [this](std::string_view t, Real& v) {
        return ReadNumber(std::string(t), v);
    });
    if (code == err::kOk) value = read;
    return code;
}

void TPreWin::ColourRoleChanged(int, int) { Invalidate(); }
void TPreWin::ColourEntryChanged(int) { Invalidate(); }

void TPreWin::SetupWindow() {
    TFontWin::SetupWindow();
    ApplyBackground();
}

const platform::CommandTable& TPreWin::ClassCommands() {
    static const platform::LayerCommands<TPreWin> table("TPreWin", &TFontWin::ClassCommands(), {
        {{kFirstColourCommand, kFirstColourCommand + kColourRoleCount - 1},
         [](TPreWin& w, int id) { w.OpenColourWindow(id - kFirstColourCommand); }},
    });
    return table;
}

// The colour window is owned and goes before this one's own tear-down.
void TPreWin::OnDestroy() {
    colourWindow_ = nullptr;
    TFontWin::OnDestroy();
}

void TPreWin::ApplyBackground() {
    SetBackground(static_cast<platform::ColorRef>(RoleColour(kBackgroundRole, false)));
}

void TPreWin::ColourChangeMarks() {
    // With colourEdit_ off, colour changes leave the document unchanged.
    if (colourEdit_) MarkChanged();
}

}  // namespace zv
