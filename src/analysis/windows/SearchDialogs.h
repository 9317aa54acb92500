#pragma once
// The search tools of the graph window: "ceros", "valores extremos" and
// "intersecciones". Each "siguiente" goes on at the cell after the last one
// examined; a result is shown, recorded in the item, marked on the graph,
// and can be stored in a letter or made a point item.
#include "analysis/ExtremeSearch.h"
#include "analysis/windows/TComboDlg.h"

namespace zv {

inline constexpr int kCmdNextResult = 743;  // "siguiente"
inline constexpr int kCmdStoreResult = 57;  // "guardar"
inline constexpr int kCmdMarkPoint = 712;   // "marcar punto"
inline constexpr int kCmdCloseTool = 2;     // "cerrar"

class TZeroDlg final : public TComboDlg {
public:
    explicit TZeroDlg(TPlot11Win& window);
    void Next();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    int nextCell_ = 0;
    bool shown_ = false;
    Real x_ = 0, y_ = 0;
};

class TExtrDlg final : public TComboDlg {
public:
    static constexpr int kCoordinateList = 296;
    static constexpr int kStoredList = 297;
    explicit TExtrDlg(TPlot11Win& window);
    void Next();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void ChoiceChanged(int list) override;

private:
    int nextCell_ = 0;
    bool shown_ = false;
    Extreme last_;
};

class TInterCCDlg final : public T2ComboDlg {
public:
    static constexpr int kDegrees = 271;
    static constexpr int kStoredList = 297;
    explicit TInterCCDlg(TPlot11Win& window);
    void Next();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    int nextCell_ = 0;
    bool shown_ = false;
    Real x_ = 0, y_ = 0, angle_ = 0;
    bool angleDefined_ = false;
};

}  // namespace zv
