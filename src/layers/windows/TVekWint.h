#pragma once
// The text-annotation layer: the window's free texts and evaluated texts,
// drawn over the picture, created and edited through the text dialog,
// dragged with an outline, hidden or deleted all at once, and anchored to
// the plot, the window frame or a point item. Frame texts keep their place
// in the window when the view changes. What an evaluated text computes
// belongs to the layers with formulas and parameters: they answer the
// definition hooks below.
#include <string>
#include <vector>

#include "layers/EvaluatedText.h"
#include "layers/TextAnnotation.h"
#include "layers/windows/TGridWin.h"
#include "platform/Geometry.h"

namespace zv {

// A row of the anchor list of the text and picture dialogs.
struct AnchorChoice {
    int16_t item = -1;
    std::string name;
};

class TVekWint : public TGridWin {
public:
    static constexpr int kCmdToggleTexts = 360;
    static constexpr int kCmdDeleteTexts = 113;
    static constexpr int kTextFontRole = 4;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    TVekWint(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TVekWint() override;

    // The two lists: plain texts, and evaluated texts (identifiers 1000 and up).
    const std::vector<TextAnnotation>& Texts(bool evaluated = false) const { return lists_[evaluated ? 1 : 0]; }
    std::vector<TextAnnotation>& TextsRef(bool evaluated = false) { return lists_[evaluated ? 1 : 0]; }
    // A document's texts replace the window's: every text is made visible
    // and numbered again; the view they belong to is the current one.
    void TakeTexts(std::vector<TextAnnotation> plain, std::vector<TextAnnotation> evaluated);

    // The mouse modes route here. Right button in the text modes: create a
    // text at the pixel point, or edit the one under it (plain or evaluated).
    virtual void EditTextAt(platform::Point pixel, bool evaluated);
    // Left button in the drag modes: finds the object under the point and
    // drags it; true when one moved. Each layer tries its own objects after
    // the ones below it (texts, evaluated texts, pictures, equation labels).
    virtual bool DragObjectAt(platform::Point pixel);
    // The outline drag every draggable object uses: the outline follows the
    // mouse until the left button is released; the final top-left corner, or
    // nothing when it lies outside the client area.
    virtual bool OutlineDrag(platform::Point press, platform::Point offset, platform::Size size, int angleTenths,
                             platform::Point& corner);

    // ---- what the layers with items answer ----
    // Whether the window lists items an object can be anchored to, and the list.
    virtual bool HasAnchorList() const { return false; }
    virtual std::vector<AnchorChoice> AnchorChoices() const { return {}; }
    // The world point an object anchored to the item follows.
    virtual WorldPoint AnchorPoint(int /*item*/) const { return {0, 0}; }
    // Deletes every text (the evaluated ones' definitions go with them).
    virtual void DeleteAllTexts();
    // What a text shows: its own text, or what its definition computes.
    virtual std::string DisplayText(const TextAnnotation& a) { return a.text; }
    // The definition of an evaluated text, copied into `out`; false when none.
    virtual bool LoadDefinition(EvaluatedDefinition& /*out*/, int /*id*/) const { return false; }
    // Checks (checkOnly) or stores a definition; a new one gets an identifier.
    // Check: a positive error code, -12 when there is nothing to compute, or 0.
    virtual int StoreDefinition(const EvaluatedDefinition& /*d*/, int16_t& /*id*/, bool /*checkOnly*/) { return 0; }
    virtual bool HasTexts() const { return !lists_[0].empty() || !lists_[1].empty(); }

    // ---- anchors ----
    // The point an object's stored corner is relative to.
    WorldPoint AnchorOrigin(int anchor) const;
    // Makes every text absolute (before its items are renumbered) or
    // relative again (after); `repoint` gives each anchor its new value.
    void AnchorsAbsolute();
    template <class F>
    void RepointTextAnchors(F repoint) {
        for (auto& list : lists_)
            for (TextAnnotation& a : list) a.anchor = repoint(a.anchor);
    }
    void AnchorsRelative();

    // The text under the pixel point: its index (-1 none), the point's
    // offset from the text's corner and the size of its box in pixels.
    struct TextHit {
        int index = -1;
        platform::Point offset;
        platform::Size size;
        int escapement = 0;
    };
    TextHit FindText(bool evaluated, platform::Point pixel) const;
    bool DragText(bool evaluated, platform::Point pixel);

protected:
    void LayoutOverlays(platform::DC& dc) override;
    void DrawOverlays(platform::DC& dc) override;
    void ViewChanged() override;
    // The half sizes frame texts were placed for are the view's now.
    void TextsBelongToCurrentView();

private:
    void DeleteTextsCommand();
    void ToggleTextsCommand();
    // The record's corner on the picture, made absolute; false when it lies
    // left of or above the picture.
    bool TextCorner(const TextAnnotation& a, platform::Point& at) const;
    platform::LogFont DrawnFont(const TextAnnotation& a) const;
    void DrawTexts(platform::DC& dc, const std::vector<TextAnnotation>& list);
    void MeasureTexts(platform::DC& dc, std::vector<TextAnnotation>& list);

    std::vector<TextAnnotation> lists_[2];
    Real textHalfWidth_ = 0;
    Real textHalfHeight_ = 0;
};

}  // namespace zv
