#pragma once
// The text windows a plot window keeps beside itself: its notebook, the
// table windows of its items and its data window. The plot window owns this
// object; the windows themselves belong to the platform and report when
// they go, so no pointer here outlives its window.
#include <string>
#include <vector>

#include "ode/TrajectoryRules.h"
#include "text/windows/TextWindowHost.h"

namespace zv {

class TPlotWin;
class TNoteWin;
class TTableWin;
class TDataWin;

class TextCompanions final : public TextWindowHost {
public:
    explicit TextCompanions(TPlotWin& window);
    ~TextCompanions() override;
    TextCompanions(const TextCompanions&) = delete;
    TextCompanions& operator=(const TextCompanions&) = delete;

    ItemArray& HostItems() override;
    FormulaTranslator& HostTranslator() override;
    const NumberFormat& HostNumberFormat() const override;
    bool HostShowsSpace() const override;
    ErrorCode HostReadNumber(std::string_view text, Real& out) override;
    TrajectoryDriver HostTrajectoryDriver() override;
    void HostDocumentChanged() override;
    std::string HostDocumentName() const override;

    // The notebook, made hidden; made again (with its last text) when the
    // platform closed it.
    TNoteWin& Notebook();
    TNoteWin* NotebookIfMade() const { return notebook_; }
    // The notebook's text as the document stores it.
    std::string NotebookText() const;

    TTableWin& OpenTable(int index, int trajectory = 0);
    TDataWin& OpenData();
    TDataWin* Data() const { return data_; }
    const std::vector<TTableWin*>& Tables() const { return tables_; }

    // The items changed: tables whose item or trajectory went are closed,
    // the data window shows its item again (item 0 when its item went).
    void ItemsChanged();
    // Items were removed or two exchanged: the windows follow their items;
    // a table whose item went closes, the data window goes back to item 0.
    void ItemsRemoved(const IndexMap& map);
    void ItemsSwapped(int a, int b);

private:
    template <class W>
    W& Adopt(W* window, int fontRole);

    TPlotWin& window_;
    TNoteWin* notebook_ = nullptr;
    std::string keptNote_;
    TDataWin* data_ = nullptr;
    std::vector<TTableWin*> tables_;
    TrajectoryTolerances tolerances_;
};

}  // namespace zv
