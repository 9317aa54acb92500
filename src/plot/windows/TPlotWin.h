#pragma once
// The item layer: the window's array of plot items, drawn into the base
// picture after the axes, with the stop key read while they are drawn; and
// the text windows beside it that show the items (tables, collected data)
// and the document's notebook.
#include <memory>
#include <vector>

#include "layers/windows/TFuncWin.h"
#include "platform/Picture.h"
#include "plot/ItemArray.h"
#include "plot/DrawerRegistry.h"
#include "plot/windows/ItemPainter.h"

namespace zv {

class TextCompanions;
class TNoteWin;
class TTableWin;
class TDataWin;
struct TrajectoryRoom;
struct TrajectoryTolerances;

class TPlotWin : public TFuncWin {
public:
    static constexpr int kCmdConnectPoints = 702;  // "Conectar puntos"
    static constexpr int kCmdBlackGraphics = 796;  // "Gráfico negro"
    static constexpr int kCmdNotebook = 75;        // "Cuaderno ..."
    static constexpr int kCmdTables = 757;         // "Tablas ..."
    static constexpr int kCmdExamineData = 866;    // "Examinar ..."

    TPlotWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TPlotWin() override;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // "Conectar puntos": the samples of a curve are joined; off, each is a dot.
    bool ConnectsPoints() const { return connectPoints_; }

    ItemArray& Items() { return items_; }
    const ItemArray& Items() const { return items_; }

    // The item's texts changed: its trees are rebuilt and everything redrawn.
    ErrorCode ItemChanged(int index);

    // The colours and pen context items are drawn with now.
    ItemPaintColours PaintColours() const;

    // What the client area shows (base and overlays), recorded for vector copies.
    platform::Picture RecordPicture() override;
    // The same picture drawn at `scale` x the client area's pixels, every
    // size scaled with it, smooth as the window draws.
    platform::Image DrawPicture(int scale);

    // Off while a drawing must run whole and leave the keys to its caller (parameter changes, animations).
    void SetKeyPolling(bool on) { keyPolling_ = on; }
    // 0 when the last drawing of the items ran to the end, else the key that stopped it.
    int16_t LastStopKey() const { return lastStop_; }

    // What the drawers need of this window now.
    CurveOptions DrawOptions() const;
    // Draws over the items of the base picture (a trajectory computed just
    // now) and shows it at the next paint; everything is drawn again when
    // the base picture is not up to date.
    void DrawOverItems(const CurveDrawing& drawing);

    // ---- equation labels ----
    static constexpr int kEquationFontRole = 2;
    // The height of a line of the equation font on the screen, in pixels.
    int32_t EquationLineHeight() const;
    // The item's label, appended after the others in its colour and the
    // equation font; an item that has one keeps it, its text refreshed.
    void AppendItemLabel(int index);
    // The item's description or colour changed: its label shows them again.
    void RefreshItemLabel(int index);
    // The labels were placed for the view as it is now (a document brought
    // both): later view changes move the frame-anchored ones from here.
    void LabelsBelongToCurrentView();

    // Every item is compiled again with the new user functions and redrawn.
    void UserFunctionsChanged() override;

    // Items were added, removed or changed: what lists them shows them again.
    virtual void ItemListChanged();

    // ---- text windows beside the plot ----
    // A table window for the item (for a trajectory kind, of that trajectory).
    TTableWin& OpenTableWindow(int index, int trajectory = 0);
    // The data window, made on first use, shown and brought up.
    TDataWin& OpenDataWindow();
    // The data window lists the results of its item again; whoever collects
    // a result for an item calls this.
    void RefreshDataWindow();
    TDataWin* DataWindow() const;
    const std::vector<TTableWin*>& TableWindows() const;
    // Items were removed (the array's index map) or two exchanged: the
    // table and data windows follow their items.
    void ItemsRemoved(const IndexMap& map);
    void ItemsSwapped(int a, int b);
    // The notebook, when the window kind has one (made at set-up).
    TNoteWin* Notebook() const;
    bool HasNotebook() const { return hasNotebook_; }
    // Windows that show space make the tables of the 3D kinds.
    virtual bool ShowsSpace() const { return false; }
    // The room an item's trajectories and sequences run in: the view in the
    // plane, a box in space.
    virtual TrajectoryRoom TrajectoryRoomOf(const PlotItem& item) const;
    // The window's trajectory tolerances in world units of its view (the
    // built-in ones where the window kind keeps none).
    TrajectoryTolerances TrajectoryValues() const;

    // ---- texts and pictures on the items (TPlotWinTexts.cpp) ----
    // Point items are the anchors of texts and pictures.
    bool HasAnchorList() const override { return true; }
    std::vector<AnchorChoice> AnchorChoices() const override;
    WorldPoint AnchorPoint(int item) const override;
    // Evaluated texts compute their numbers from their definitions.
    void DeleteAllTexts() override;
    std::string DisplayText(const TextAnnotation& a) override;
    bool LoadDefinition(EvaluatedDefinition& out, int id) const override;
    int StoreDefinition(const EvaluatedDefinition& d, int16_t& id, bool checkOnly) override;
    // The evaluated texts with their definitions, as documents store them.
    std::vector<EvaluatedText> EvaluatedTexts() const;
    // A document's texts replace the window's: a definition keeps its
    // identifier when it is valid and unused, else takes a free one; an
    // anchor that is no point item becomes the figure's.
    void TakeDocumentTexts(std::vector<TextAnnotation> plain, std::vector<EvaluatedText> evaluated);
    // Whether the item can carry texts and pictures.
    bool IsAnchorItem(int item) const;

protected:
    void SetupWindow() override;
    // The notebook's text as a document stores it.
    std::string NotebookText() const;
    void DrawBase(platform::DC& dc) override;
    void DrawOverlays(platform::DC& dc) override;
    void LayoutBase() override;
    void LayoutOverlays(platform::DC& dc) override;
    void ViewChanged() override;
    void PackSlots(SlotArrays& slots) const override;
    void UnpackSlots(const SlotArrays& slots) override;

    // A new or restyled item goes over the base picture without redrawing the
    // others, unless it would cover points: then everything is drawn again.
    void DrawNewItem(int index);
    bool WouldCoverPoints(int index) const;

    // The drawers of the item kinds this window shows; a window kind hands
    // its own. The base shows no items.
    virtual const DrawerRegistry& Drawers() const;
    // Takes the window's points to the plane its map shows; the plane itself needs none.
    virtual const ItemProjection* Projection() const { return nullptr; }
    // The trajectory tolerances the drawers use; nullptr: the built-in ones.
    virtual const TrajectorySettings* Trajectories() const { return nullptr; }
    // Draws one item as this window shows it now.
    CurveDrawing DrawItem(int index);

    StopPoll KeyPoll();

private:
    friend class TextCompanions;  // reads the trajectory settings for tables

    void ToggleConnectPoints();
    void ToggleBlackGraphics();
    void NotebookCommand();
    void TablesCommand();

    ItemArray items_;
    DefinitionStore definitions_;
    bool connectPoints_ = true;
    // The stop key is read while the items are drawn on the screen, not
    // while a copy is recorded: a copy is always whole.
    bool keyPolling_ = true;
    int16_t lastStop_ = 0;
    // The half sizes the frame-anchored labels were last placed for.
    Real labelHalfWidth_ = 0;
    Real labelHalfHeight_ = 0;
    bool hasNotebook_ = false;
    std::unique_ptr<TextCompanions> companions_;
};

}  // namespace zv
