#pragma once
// Copies a binding table's control values between a dialog's controls and
// the windowless snapshot the table reads (DialogBinding.h).
#include <vector>

#include "dialogs/DialogBinding.h"
#include "platform/Dialog.h"

namespace zv {

// Edits get their texts, check boxes and radio buttons their marks, lists
// and combo boxes their selection.
void ShowControlValues(platform::Dialog& dialog, const ControlValues& values);

// What the controls of one row hold now (with the check box it depends on).
void ReadControlValue(const platform::Dialog& dialog, const BindingSpec& spec, ControlValues& values);

template <class Record>
ControlValues ReadControlValues(const platform::Dialog& dialog, const BindingTable<Record>& table) {
    ControlValues values;
    for (const BindingRow<Record>& row : table) ReadControlValue(dialog, row.spec, values);
    return values;
}

}  // namespace zv
