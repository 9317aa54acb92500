/*
 * Keeps the three initial-value dialogs in fixed slots that follow kCommands. Each dialog is made
 * on its first command; later commands only relist the items and show it again. Trajectory clicks
 * go to the first shown dialog. Run is the one path by which dialogs compute: it refuses while
 * busy, works on a clone of the item with a TrajectoryRun as poll and watcher, copies the new
 * records at the front of the clone back into the live item, and repaints.
 */
#include "ode/windows/IvpTools.h"

#include <algorithm>
#include <initializer_list>

#include "ode/windows/IvpDialogs.h"
#include "ode/windows/TrajectoryRun.h"
#include "plot/DrawerRegistry.h"
#include "plot/MouseGeometry.h"
#include "plot/windows/TPlot111Win.h"

namespace zv {
namespace {

// The commands in the order their dialogs take trajectory clicks.
constexpr int kCommands[] = {IvpTools::kCmdFieldTrajectory, IvpTools::kCmdSlopeSolution, IvpTools::kCmdSequence};

// The kind each command works on in the plane and in space (0: none).
struct CommandKinds {
    int id;
    int16_t plane;
    int16_t space;
};
constexpr CommandKinds kKinds[] = {
    {IvpTools::kCmdFieldTrajectory, 210, 310},
    {IvpTools::kCmdSlopeSolution, 211, 0},
    {IvpTools::kCmdSequence, 212, 312},
};

// Clears the flag however the run ends.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

IvpTools::IvpTools(TPlot111Win& window) : window_(window) {}

IvpTools::~IvpTools() { Close(); }

// Maps a command id to its slot in dialogs_, which follows the order of kCommands; any other id
// gives -1.
int IvpTools::Slot(int id) {
    for (int k = 0; k < 3; ++k)
        if (kCommands[k] == id) return k;
    return -1;
}

// Null for an unknown id or for a dialog not made yet.
TIvpDlg* IvpTools::Dialog(int id) const {
    const int k = Slot(id);
    return k < 0 ? nullptr : dialogs_[static_cast<std::size_t>(k)].get();
}

// True when some item has the command's kind for the current view, is visible and has a negative
// source; a kind of 0, as for the dy/dx command in space, never matches.
bool IvpTools::Enabled(const ItemArray& items, int id, bool space) {
    for (const CommandKinds& c : kKinds) {
        if (c.id != id) continue;
        const int16_t kind = space ? c.space : c.plane;
        for (int i = 0; i < items.Count(); ++i) {
            const PlotItem& p = items.Item(i);
            if (kind != 0 && p.kind == kind && p.visible && p.source < 0) return true;
        }
    }
    return false;
}

void IvpTools::Command(int id) {
    const int k = Slot(id);
    if (k < 0) return;
    std::unique_ptr<TIvpDlg>& dlg = dialogs_[static_cast<std::size_t>(k)];
    // The space flag is read on every command but only reaches a dialog when it is made; a dialog
    // made earlier keeps the flag it was given.
    const bool space = window_.ShowsSpace();
    if (!dlg) {
        if (id == kCmdFieldTrajectory) dlg = std::make_unique<TIvpFieldDlg>(window_, *this, space);
        else if (id == kCmdSlopeSolution) dlg = std::make_unique<TIvpSlopeDlg>(window_, *this);
        else dlg = std::make_unique<TIvpSequenceDlg>(window_, *this, space);
        dlg->Create();
        dlg->Show();
    } else {
        // An existing dialog relists the items before it is shown again, since they may have
        // changed while it was hidden.
        dlg->ItemsChanged();
        dlg->ShowDialog();
    }
    dlg->Opened();
    window_.SetMouseMode(mouse::kTrajectory);
}

void IvpTools::ItemsChanged() {
    for (const auto& d : dialogs_)
        if (d && d->IsCreated()) d->ItemsChanged();
}

// Only created dialogs are destroyed; the objects stay in their slots.
void IvpTools::Close() {
    for (const auto& d : dialogs_)
        if (d && d->IsCreated()) d->Destroy();
}

TIvpDlg* IvpTools::ClickTarget() const {
    for (const auto& d : dialogs_)
        if (d && d->IsCreated() && !d->IsHidden()) return d.get();
    return nullptr;
}

void IvpTools::Click(const Vec3& at, bool watch) {
    if (TIvpDlg* d = ClickTarget()) d->Start(at, watch);
}

bool IvpTools::Run(int index, bool watch, const Computation& compute) {
    ItemArray& items = window_.Items();
    // The busy check refuses a second run while one is still going on, as well as an index outside
    // the item list.
    if (busy_ || index < 0 || index >= items.Count()) return false;
    const BusyFlag busy(busy_);
    // The computation works on a copy: whatever the window does while it
    // runs, no item is taken away from under it.
    PlotItem work = CloneItem(items.Item(index));
    const int16_t kind = work.kind;
    const std::size_t before = work.attachments.size();
    TrajectoryRun run(window_, work, watch, window_.TrajectoryOptions().watchDelay);
    compute(work, run.Poll(), run);
    // The records added are the growth in count. With 3 records before and 5 after, added is 2 and
    // the first two of the copy, where the newest sit, are inserted. If the list shrank, min keeps
    // added at 0.
    const std::size_t added = work.attachments.size() - std::min(before, work.attachments.size());
    // The records are kept only if the slot still holds an item of the same kind; otherwise they
    // are dropped, but the drawing is still finished.
    if (index < items.Count() && items.Item(index).kind == kind) {
        std::vector<ItemAttachment>& records = items.Item(index).attachments;
        records.insert(records.begin(), work.attachments.begin(),
                       work.attachments.begin() + static_cast<std::ptrdiff_t>(added));
    }
    run.Finish();
    // Points stay on top of what is drawn after them.
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i).visible && DrawsOnTop(items.Item(i)) && !DrawsOnTop(work)) {
            window_.InvalidateBase();
            window_.Invalidate();
            break;
        }
    window_.MarkChanged();
    window_.ItemListChanged();
    return true;
}

}  // namespace zv
