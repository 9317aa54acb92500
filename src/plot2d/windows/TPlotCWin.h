#pragma once
// The 2D equation layer: the "Ecua" commands that create items through
// their equation dialogs, editing an item through its dialog, the family
// and web constructions, and the editing mode of interpolating polynomials
// (its own menu; the mouse moves, adds and deletes the defining points).
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "plot2d/EquationForm.h"
#include "plot2d/windows/TPlotBWin.h"

namespace zv {

class HelpTextWindow;
class AnalysisTools;
class IvpTools;

class TPlotCWin : public TPlotBWin {
public:
    static constexpr int kCmdExplicit = 901;
    static constexpr int kCmdPolar = 902;
    static constexpr int kCmdParametric = 903;
    static constexpr int kCmdSegment = 905;
    static constexpr int kCmdLine = 908;
    static constexpr int kCmdPoint = 909;
    static constexpr int kCmdPolynomial = 913;
    static constexpr int kCmdPolarPoint = 914;
    static constexpr int kCmdPolarSegment = 916;
    static constexpr int kCmdImplicit = 904;
    static constexpr int kCmdVectorField = 910;
    static constexpr int kCmdSlopeField = 911;
    static constexpr int kCmdRecursion = 912;
    // Polynomial editing ("LAGMENU").
    static constexpr int kCmdFinishPolynomial = 822;
    static constexpr int kCmdPolynomialAttributes = 823;
    static constexpr int kCmdAskCoordinates = 824;
    static constexpr int kCmdShowCoefficients = 825;
    static constexpr int kCmdMouseData = 735;  // "&Ratón ..."

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    TPlotCWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TPlotCWin() override;

    // Appends an item of the kind with the defaults a new item gets and the
    // given texts where they are not empty (explicit: slot 1; polar: slot 2;
    // parametric: slots 0 and 1), compiles it and redraws. On a parse error
    // the item is not kept and the error is returned.
    ErrorCode AddFormulaItem(int16_t kind, std::span<const std::string_view> texts, int& index);

    // A new item of the kind through its equation dialog: kept and drawn on
    // OK, gone on cancel. A segment or point in polar form takes (r,t) pairs.
    void NewItemDialog(int16_t kind, bool polarForm = false);

    bool EditItem(int index) override;
    void DefineFamily(int index) override;
    void DefineWeb(int index) override;
    bool Editing() const override;

    // ---- polynomial editing ----
    // Enters the mode on a polynomial item; false for any other item.
    bool StartPolynomialEditing(int index);
    void FinishPolynomialEditing();
    // The polynomial being edited, -1 outside the mode.
    int EditedPolynomial() const { return polynomial_; }
    bool AsksCoordinates() const { return askCoordinates_; }
    // The window "Ver ecuación" shows the coefficients in, while it is open.
    platform::Window* CoefficientsWindow() const;

    // The size a new point item takes; a point dialog's OK sets it.
    int16_t DefaultPointSize() const { return defaultPointSize_; }

    // ---- mouse (TPlotCWinMouse.cpp) ----
    // The item the read-out mode collects clicked points in, -1 none.
    int DataItem() const { return dataItem_; }
    // -1, or an existing item; an item makes the mode the read-out.
    void SetDataItem(int index);
    bool DragObjectAt(platform::Point pixel) override;

    // The analysis tools of the "Una" and "Dos" menus (made on first use).
    AnalysisTools& Tools();
    // The initial-value dialogs of the "Una" menu (made on first use).
    IvpTools& InitialValueTools();
    bool TrajectoryClicksPossible() const override;
    void ItemListChanged() override;

protected:
    bool DispatchMouse(platform::MouseButton button, platform::Point at) override;
    void MouseModeChanged(int16_t old) override;
    void TrajectoryClickAt(platform::Point at, bool watch) override;
    void OnMouseMove(const platform::MouseEvent& e) override;
    void OnMouseUp(const platform::MouseEvent& e) override;
    void DrawOverlays(platform::DC& dc) override;
    void OnDestroy() override;
    void CollectItemBox(WorldBox& box) const override;
    void PackSlots(SlotArrays& slots) const override;
    void UnpackSlots(const SlotArrays& slots) override;

private:
    // The "Ecua" commands: a new item of the command's kind through its dialog.
    void NewItemCommand(int id);
    void PolynomialCommand();
    void PolynomialAttributesCommand();

    EquationContext MakeEquationContext() const;
    // Runs the item's equation dialog; true on OK with the outcome's changes.
    bool RunEquationDialog(int index, EquationOutcome& outcome);
    // What an OK in an equation dialog leaves to the window.
    void TakeWindowDefaults(const EquationOutcome& outcome);
    // `parsed`: the formulas the dialog parsed, compiled without parsing again.
    void ApplyItemChanges(int index, int changes, ParsedTexts* parsed = nullptr);
    // A confirmed new item: next colour, its label, drawn, document changed.
    void ItemCreated(int index);
    // "puntos" on a segment: its end markers appear or follow its ends.
    void UpdateSegmentEndMarkers(int segment);

    // Draws a watched family member by member over the rest of the picture,
    // pausing after each; the stop key ends it.
    void WatchFamily(int index);
    // Waits that long while the window stays responsive; false when the stop
    // key came meanwhile.
    bool PauseForStopKey(int32_t milliseconds);

    // Polynomial editing.
    // False, and the mode left, when the edited item went meanwhile.
    bool PolynomialStillThere();
    void PolynomialChanged();
    void PolynomialRightClick(WorldPoint at, int point);
    // Mouse table actions of this layer.
    void CollectAt(platform::Point at);
    void PolynomialPressAt(platform::Point at);
    void PolynomialRightAt(platform::Point at);
    void MouseDataCommand();
    void ShowCoefficients();

    bool dialogOpen_ = false;
    int16_t defaultPointSize_ = 3;
    int polynomial_ = -1;
    int dragPoint_ = -1;
    int dataItem_ = -1;
    bool askCoordinates_ = false;
    std::string captionBeforePolynomial_;
    HelpTextWindow* coefficients_ = nullptr;
    std::unique_ptr<AnalysisTools> tools_;
    std::unique_ptr<IvpTools> ivp_;
};

}  // namespace zv
