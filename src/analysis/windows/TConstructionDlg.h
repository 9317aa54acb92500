#pragma once
// The construction tools on one item: reflection, rotation, translation,
// evolute and roulettes. Each is a row of one table: its template, the
// kinds it accepts, the defaults of its fields and what "91" builds; "98"
// removes the item the dialog built last while that item is still there.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/windows/TComboDlg.h"

namespace zv {

class TConstructionDlg;

struct ConstructionTool {
    int command = 0;
    std::string_view resource;
    std::vector<int16_t> kinds;
    std::vector<std::pair<int, std::string>> defaults;  // field or radio (checked) and its text
    // Builds from the chosen item; gives the new item's index.
    std::function<ErrorCode(TConstructionDlg& dlg, int source, int& built)> build;
    int16_t firstCode = 0, lastCode = -1;  // codes "borrar" removes
};

// The construction tools by menu command.
const std::vector<ConstructionTool>& ConstructionTools();
const ConstructionTool* FindConstructionTool(int command);

class TConstructionDlg final : public TComboDlg {
public:
    static constexpr int kBuild = 91;
    static constexpr int kRemove = 98;

    TConstructionDlg(TPlot11Win& window, const ConstructionTool& tool);
    void Build();
    // The item built last, -1 when none (or it went).
    int LastBuilt() const;
    TPlot11Win& Host() { return Window(); }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    void ShowRemoveButton();
    const ConstructionTool& tool_;
    int lastBuilt_ = -1;
};

}  // namespace zv
