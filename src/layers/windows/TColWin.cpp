/*
 * A colour picker working on one role of its owner at a time. It paints a copy of the owner's
 * colour table as swatches, plus a wide strip of the role's current colour. A left click assigns
 * the clicked swatch to the role; a right click on the current row opens an RGB editor, created on
 * first use and shared across roles. RGB edits go to the local copy first and to the owner only
 * when accepted there; Refresh re-copies the table from the owner.
 */
#include "layers/windows/TColWin.h"

#include "layers/ColourWindow.h"
#include "layers/windows/TEditRGBDlg.h"
#include "layers/windows/TPreWin.h"
#include "platform/CommandTable.h"
#include "platform/TopLevel.h"
#include "resources/Resources.h"

namespace zv {

namespace {

// The black and white indices are never opened in the editor by EditCurrent, Pick or OpenForRole.
bool IsFixedColour(int index) { return index == kBlackIndex || index == kWhiteIndex; }

// For a 40×20 cell at column 1, row 0, this gives {42, 2, 78, 18}.
platform::Rect CellRect(int column, int row, int cellWidth, int cellHeight) {
    // A small margin keeps neighbouring swatches apart.
    return {column * cellWidth + 2, row * cellHeight + 2, (column + 1) * cellWidth - 2, (row + 1) * cellHeight - 2};
}

}  // namespace

TColWin::TColWin(TPreWin* owner) : platform::Window(owner), owner_(owner), table_(owner->Colours()) {
    SetMenu("COLWMENU");
}

TColWin::~TColWin() = default;

void TColWin::SetupWindow() {
    const platform::Size screen = platform::ScreenSize();
    const WindowPlacement p = ColourWindowPlacement(screen.width, platform::CaptionHeight() + platform::MenuHeight());
    MoveWindow(p.x, p.y, p.width, p.height);
}

int TColWin::CurrentIndex() const { return owner_->RoleIndex(role_); }

void TColWin::OpenForRole(int role, const std::string& caption) {
    role_ = role;
    // A negative title id means the role has no resource title, so the given caption is used.
    const int title = owner_->Roles().titleString[static_cast<std::size_t>(role)];
    SetCaption(title < 0 ? caption : res::String(title));
    Refresh();
    // An open editor follows the new role's colour unless that colour is fixed.
    if (editor_ && !IsFixedColour(CurrentIndex())) editor_->ShowColour(CurrentIndex());
    Show();
    Invalidate();
}

void TColWin::Refresh() {
    table_ = owner_->Colours();
    Invalidate();
}

void TColWin::Pick(int colourIndex) {
    // Invalid indices are ignored, with no change to the role.
    if (!ColourTable::ValidIndex(colourIndex)) return;
    owner_->SetRoleIndex(role_, colourIndex);
    Invalidate();
    if (editor_ && !IsFixedColour(colourIndex)) editor_->ShowColour(colourIndex);
}

void TColWin::EditCurrent() {
    const int index = CurrentIndex();
    if (IsFixedColour(index)) return;
    if (!editor_) {
        // The editor is held as a raw pointer. If Create fails it is deleted and nothing is shown;
        // otherwise it is freed in OnDestroy.
        auto* editor = new TEditRGBDlg(this);
        if (!editor->Create()) {
            delete editor;
            return;
        }
        editor_ = editor;
    }
    editor_->ShowColour(index);
    editor_->ShowDialog();
}

ErrorCode TColWin::ApplyRgb(int red, int green, int blue) {
    // The colour showing in the editor is edited if an editor exists, else the role's current one.
    // The owner's code is returned only after the local table accepts the values.
    const int index = editor_ ? editor_->Index() : CurrentIndex();
    if (const ErrorCode code = table_.Edit(index, red, green, blue); code != err::kOk) return code;
    Invalidate();
    return owner_->EditColour(index, red, green, blue);
}

const platform::CommandTable& TColWin::ClassCommands() {
    static const platform::LayerCommands<TColWin> table("TColWin", &platform::Window::ClassCommands(), {
        {kCmdClose,
         [](TColWin& w, int) {
             // Close hides rather than destroys, so the editor object is kept for reuse.
             if (w.editor_) w.editor_->HideDialog();
             w.Hide();
         }},
    });
    return table;
}

void TColWin::OnPaint(platform::DC& dc) {
    const platform::Size size = ClientSize();
    // The cell size is the client size divided by the grid; a window too small for one pixel per
    // cell paints nothing.
    const int cw = size.width / kColourWindowColumns;
    const int ch = size.height / kColourWindowRows;
    if (cw < 1 || ch < 1) return;
    for (int index = 0; index < kColourCount; ++index) {
        const ColourCell cell = SwatchCell(index);
        dc.FillRect(CellRect(cell.column, cell.row, cw, ch), static_cast<platform::ColorRef>(table_.Entry(index)));
    }
    // The role's current colour, wide across columns 3 to 5 of the top row.
    const platform::Rect left = CellRect(3, 1, cw, ch);
    const platform::Rect right = CellRect(5, 1, cw, ch);
    dc.FillRect({left.left, left.top, right.right, right.bottom},
                static_cast<platform::ColorRef>(table_.Entry(CurrentIndex())));
}

void TColWin::OnMouseDown(const platform::MouseEvent& e) {
    const platform::Size size = ClientSize();
    const ColourWindowHit hit = HitColourWindow(e.pos.x, e.pos.y, size.width, size.height);
    // Left on a swatch picks it, and right on the current row opens the editor; other clicks are
    // ignored.
    if (e.button == platform::MouseButton::Left && hit.colourIndex >= 0) Pick(hit.colourIndex);
    if (e.button == platform::MouseButton::Right && hit.currentRow) EditCurrent();
}

void TColWin::OnDestroy() {
    // The pointer is nulled after deletion, so a later EditCurrent would create a new editor.
    if (editor_) {
        editor_->Destroy();
        delete editor_;
        editor_ = nullptr;
    }
}

}  // namespace zv
