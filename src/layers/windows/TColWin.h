#pragma once
// The colour window of a graph window: swatches of the 61 table entries, the
// current colour of the role being chosen on top; a click picks an entry, a
// right click on the current colour opens the RGB editor.
#include <string>

#include "layers/ColourTable.h"
#include "platform/Window.h"

namespace zv {

class TPreWin;
class TEditRGBDlg;

class TColWin final : public platform::Window {
public:
    static constexpr int kCmdClose = 357;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    explicit TColWin(TPreWin* owner);
    ~TColWin() override;

    // Shows the window for a role, captioned with the role's title string,
    // or with `caption` when the role's title number is negative.
    void OpenForRole(int role, const std::string& caption = {});
    int Role() const { return role_; }
    // Picks an entry for the role as a click on its swatch does.
    void Pick(int colourIndex);
    // Opens the RGB editor for the role's colour (not for black or white).
    void EditCurrent();
    // The owner's table changed: take a fresh copy.
    void Refresh();
    const ColourTable& Table() const { return table_; }
    // The RGB editor applied a colour.
    ErrorCode ApplyRgb(int red, int green, int blue);
    TEditRGBDlg* Editor() const { return editor_; }
    TPreWin* OwnerWindow() const { return owner_; }

protected:
    void SetupWindow() override;
    void OnPaint(platform::DC& dc) override;
    void OnMouseDown(const platform::MouseEvent& e) override;
    void OnDestroy() override;

private:
    int CurrentIndex() const;

    TPreWin* owner_;
    ColourTable table_;
    int role_ = 0;
    TEditRGBDlg* editor_ = nullptr;
};

}  // namespace zv
