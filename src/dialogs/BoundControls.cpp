/*
 * Copies a control snapshot into a dialog, and reads one binding row's controls back into a
 * snapshot. Reading follows the row's kind, so edit texts, check marks and list selections each
 * land in their own map.
 */
#include "dialogs/BoundControls.h"

namespace zv {

void ShowControlValues(platform::Dialog& dialog, const ControlValues& values) {
    for (const auto& [id, text] : values.fields) dialog.SetText(id, text);
    for (const auto& [id, on] : values.checks) dialog.Check(id, on);
    for (const auto& [id, line] : values.selections) dialog.SetSelectedIndex(id, line);
}

void ReadControlValue(const platform::Dialog& dialog, const BindingSpec& spec, ControlValues& values) {
    // The check box the row depends on is read too, so ReadBinding can later decide from the
    // snapshot whether to skip the row.
    if (spec.onlyWhenChecked != 0) values.checks[spec.onlyWhenChecked] = dialog.Checked(spec.onlyWhenChecked);
    switch (spec.kind) {
        case BindKind::Real:
        case BindKind::Linked:
        case BindKind::Integer:
        case BindKind::Text:
        case BindKind::Formula: values.fields[spec.control] = dialog.Text(spec.control); break;
        case BindKind::Check: values.checks[spec.control] = dialog.Checked(spec.control); break;
        case BindKind::Radio:
            // A radio group covers count consecutive control numbers, starting at spec.control.
            for (int i = 0; i < spec.count; ++i) values.checks[spec.control + i] = dialog.Checked(spec.control + i);
            break;
        case BindKind::Selection: values.selections[spec.control] = dialog.SelectedIndex(spec.control); break;
    }
}

}  // namespace zv
