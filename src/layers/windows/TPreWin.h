#pragma once
// The background layer: the window's colour table and colour roles, the
// colour of the background, the colour window that picks a role's colour,
// and the pens everything is drawn with.
#include <cstdint>
#include <string>

#include "base/Real.h"

#include "layers/ColourTable.h"
#include "layers/Pen.h"
#include "layers/windows/PaintAdapters.h"
#include "layers/windows/TFontWin.h"
#include "platform/DC.h"

namespace zv {

class TColWin;

class TPreWin : public TFontWin {
public:
    explicit TPreWin(const LaunchValues& launch, platform::Window* parent = nullptr);
    ~TPreWin() override;

    // ---- colours ----
    const ColourTable& Colours() const { return colours_; }
    const ColourRoles& Roles() const { return roles_; }
    // Window kinds assign indices, title strings and notifications to roles.
    ColourRoles& RolesRef() { return roles_; }
    int RoleIndex(int role) const;
    // A role takes another table entry; the owner is told as a colour
    // window choice tells it. Indices outside the table are refused.
    bool SetRoleIndex(int role, int index);
    // The RGB editor's change of a table entry (errors 17 and 18).
    ErrorCode EditColour(int index, int red, int green, int blue);
    // Replaces the whole table (the header of a document or defaults file).
    void SetColours(const ColourTable& colours);

    // Colours for drawing under the current context (screen or printer).
    ColourWord Colour(int index, bool paletteAware = true) const;
    ColourWord RoleColour(int role, bool paletteAware = true) const;
    ColourWord LineColourOf(int index) const;
    // The pen of an item: colour index, width in pixels, style code.
    PenDescription MakeItemPen(int colourIndex, int width, int styleCode) const;
    // Where drawing goes now; the printing layer sets it around a print.
    PenContext& DrawContext() { return drawContext_; }
    const PenContext& DrawContext() const { return drawContext_; }

    // When set, a colour change marks the document changed.
    bool ColourEditMarksChanged() const { return colourEdit_; }
    void SetColourEditMarksChanged(bool on) { colourEdit_ = on; }

    // ---- the colour window ----
    // Opens it for a role (commands 200 to 214); `caption` is shown when
    // the role's title number is negative.
    void OpenColourWindow(int role, const std::string& caption = {});
    TColWin* ColourWindow() const { return colourWindow_; }

    void GatherState(WindowState& state) const override;
    void ApplyState(const WindowState& state) override;

    // Reads a number typed into a dialog of the window: a plain decimal
    // here; the formula layer reads formulas.
    virtual ErrorCode ReadNumber(const std::string& text, Real& value);
    // A whole number in [minimum, maximum] read that way: errors of the
    // reading, 17 out of range; value unchanged on error.
    ErrorCode ReadInteger(const std::string& text, int32_t minimum, int32_t maximum, int32_t& value);

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

protected:
    // A role now points at another entry (notification as the role says).
    virtual void ColourRoleChanged(int role, int notification);
    // A table entry got other RGB values.
    virtual void ColourEntryChanged(int index);

    void SetupWindow() override;
    void OnDestroy() override;

private:
    friend class TColWin;

    void ApplyBackground();
    void ColourChangeMarks();

    ColourTable colours_;
    ColourRoles roles_;
    bool colourEdit_ = true;
    PenContext drawContext_;
    TColWin* colourWindow_ = nullptr;
};

}  // namespace zv
