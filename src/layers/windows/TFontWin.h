#pragma once
// The font layer: the ten font roles of a window (axis numbers, equations,
// tables, inventory, coordinates ...) and the commands that choose them
// through the platform's font dialog.
#include "layers/FontRoles.h"
#include "layers/windows/PaintAdapters.h"
#include "layers/windows/TFileMsgWin.h"
#include "platform/LogFont.h"

namespace zv {

struct WindowState;

class TFontWin : public TFileMsgWin {
public:
    explicit TFontWin(const LaunchValues& launch, platform::Window* parent = nullptr);
    ~TFontWin() override;

    const FontRoles& Fonts() const { return fonts_; }
    const FontRole& Font(int role) const;
    // Window kinds adjust titles, the effects flag or the faces of their roles.
    FontRole& FontRoleRef(int role);
    // The role's record as the device context wants it.
    platform::LogFont PlatformFont(int role) const;

    // Opens the font dialog for a role (0 to 9); true when a font was chosen.
    bool ChooseFont(int role);

    // The window-state header: each layer puts in and takes out what it owns.
    virtual void GatherState(WindowState& state) const;
    virtual void ApplyState(const WindowState& state);

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

protected:
    // A role's font changed: rebuild what uses it and redraw.
    virtual void FontChanged(int role);


private:
    FontRoles fonts_;
};


}  // namespace zv
