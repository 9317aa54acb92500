#pragma once
// "datos boton izquierda" ("LBDATA"): which item, if any, collects the
// points clicked in the read-out mode.
#include <string>
#include <vector>

#include "dialogs/TDlg.h"

namespace zv {

class TLBDatDlg final : public TDlg {
public:
    // `descriptions`: one line per item in item order; `item`: the data item
    // (-1 none), set on OK.
    TLBDatDlg(platform::TopLevel* owner, std::vector<std::string> descriptions, int& item);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    std::vector<std::string> descriptions_;
    int& item_;
};

}  // namespace zv
