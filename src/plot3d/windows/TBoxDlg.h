#pragma once
// A modal dialog over the six fields of a box in space ("< x <", "< y <",
// "< z <"): the axis lengths "AXLEN" and the item box "AUTOBOXA/B/C". The
// buttons that take the box read the fields as formulas; a field that
// cannot be read, or a maximum below its minimum, keeps the dialog open on
// that field.
#include <map>
#include <set>
#include <string_view>

#include "dialogs/TDlg.h"
#include "plot3d/SpaceBoxForm.h"

namespace zv {

class TPlotRWin;

class TBoxDlg final : public TDlg {
public:
    struct Setup {
        SpaceBox box;                  // shown in the fields
        std::set<int> reading;         // buttons that read the fields
        int readsWhenChecked = 0;      // the fields are read only while this box is checked (0: always)
        std::map<int, bool> checks;    // check boxes and their first state
    };

    TBoxDlg(TPlotRWin& window, std::string_view resource, Setup setup);

    // After Execute: the box read (the shown one when the fields were not
    // read) and the check boxes as they were left.
    const SpaceBox& Box() const { return setup_.box; }
    bool Checked(int id) const;

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    TPlotRWin& window_;
    Setup setup_;
};

}  // namespace zv
