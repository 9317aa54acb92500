#pragma once
// The inventory of a plot window (modeless, "INVENT"): one line per item,
// several selectable at once, and buttons that act on the selection. The
// dialog only shows and forwards; the window does the work and refills it.
#include <string>
#include <vector>

#include "dialogs/TDlg.h"

namespace zv {

class TPlot11Win;

class TFnListDlg final : public TDlg {
public:
    static constexpr int kList = 293;

    TFnListDlg(TPlot11Win& owner, DialogPosition* memory);

    // Shows the window's items again, keeping the selection where it still fits.
    void ShowItems();
    // The selected items, ascending.
    std::vector<int> Selection() const;
    void Select(const std::vector<int>& indexes);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;

private:
    // Enables the buttons and sets the texts the selection asks for.
    void UpdateButtons();

    TPlot11Win& window_;
};

}  // namespace zv
