#pragma once
// A snapshot of a dialog's controls: what a dialog layer copies out of its
// controls, and what the windowless forms and binding tables read and fill.
#include <map>
#include <string>

namespace zv {

// What a dialog's controls hold, keyed by control number.
struct ControlValues {
    std::map<int, std::string> fields;  // edit controls
    std::map<int, bool> checks;         // check boxes and radio buttons
    std::map<int, int> selections;      // list and combo boxes: the selected line, -1 none

    const std::string& Field(int control) const;
    bool Checked(int control) const;
    int Selection(int control) const;  // -1 when absent
};

}  // namespace zv
