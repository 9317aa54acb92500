/*
 * Runs a one-field input box prefilled with the current value. It passes the typed text to
 * ReadIntegerInput, which evaluates it with the caller's translator or, when none is given, a
 * fresh local one.
 */
#include "dialogs/IntegerInputDialog.h"

#include "dialogs/InputDialogs.h"
#include "dialogs/IntegerInput.h"
#include "formula/FormulaTranslator.h"

namespace zv {

ErrorCode InputInteger(platform::TopLevel* owner, const std::string& caption, const std::string& prompt,
                       int32_t minimum, int32_t maximum, int32_t& value, FormulaTranslator* translator) {
    constexpr int kLength = 50;
    std::string text = std::to_string(value);
    TInpDlg dialog(owner, caption, prompt, &text, kLength);
    // Only an answer of 1 counts as confirmed.
    const bool confirmed = dialog.Execute() == 1;
    FormulaTranslator local;
    FormulaTranslator& reader = translator ? *translator : local;
    return ReadIntegerInput(confirmed, text, minimum, maximum, value,
                            [&reader](std::string_view t, Real& out) { return reader.EvaluateConstantText(t, out); });
}

}  // namespace zv
