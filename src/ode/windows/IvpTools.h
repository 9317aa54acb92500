#pragma once
// The initial-value dialogs of a graph window: each made on its first
// command and kept, brought back on later ones; opening one puts the window
// in the trajectories mouse mode, whose clicks go to the open dialog. The
// owner also runs every computation the dialogs start, one at a time, on a
// copy of the item so that nothing the window does meanwhile can pull the
// item away from under it.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "layers/WorldMap.h"
#include "ode/TrajectoryActions.h"
#include "plot/ItemArray.h"

namespace zv {

class TPlot111Win;
class TIvpDlg;

class IvpTools {
public:
    static constexpr int kCmdFieldTrajectory = 780;  // "dy/dt trayectoria ..."
    static constexpr int kCmdSlopeSolution = 781;    // "dy/dx trayectoria ..."
    static constexpr int kCmdSequence = 782;         // "Sucesion ..."

    explicit IvpTools(TPlot111Win& window);
    ~IvpTools();
    IvpTools(const IvpTools&) = delete;
    IvpTools& operator=(const IvpTools&) = delete;

    void Command(int id);
    // Whether the window has an item the command's dialog works on.
    static bool Enabled(const ItemArray& items, int id, bool space);
    // The items changed: every dialog lists them again.
    void ItemsChanged();
    // Ends every dialog while the window still exists.
    void Close();

    // The shown dialog a trajectory click goes to (dx/dt, then dy/dx, then
    // sequences); null when none is shown.
    TIvpDlg* ClickTarget() const;
    // A trajectory click at the point (z: in space only): watched (left)
    // or drawn (right).
    void Click(const Vec3& at, bool watch);
    TIvpDlg* Dialog(int id) const;

    // While a computation runs, the dialogs start nothing else and change no record.
    bool Busy() const { return busy_; }
    // What a computation does to the copy of the item, with the poll and
    // the watcher it must use.
    using Computation = std::function<void(PlotItem& work, const StopPoll& poll, RecordWatcher& watcher)>;
    // Runs it on a copy of item `index`, shown as it goes (watched with the
    // window's delay), and keeps the records it added in the item, which is
    // then redrawn. False when nothing ran.
    bool Run(int index, bool watch, const Computation& compute);

private:
    static int Slot(int id);

    TPlot111Win& window_;
    std::array<std::unique_ptr<TIvpDlg>, 3> dialogs_;
    bool busy_ = false;
};

}  // namespace zv
