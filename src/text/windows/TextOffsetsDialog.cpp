/*
 * Runs the print-offsets dialog over a resource template. The fields are filled from the caller's
 * left and top values, and on Ok they are read back through the formula evaluator into the same
 * references. Callers can test for the template first; without it the dialog is never shown.
 */
#include "text/windows/TextOffsetsDialog.h"

#include "dialogs/MessageDialogs.h"
#include "dialogs/TDlg.h"
#include "formula/FormulaTranslator.h"
#include "resources/Resources.h"
#include "text/TextOffsets.h"

namespace zv {

namespace {

constexpr const char* kTemplate = "PRNSPX0";
constexpr int kLeftField = 213;  // "hori"
constexpr int kTopField = 214;   // "vert"

class TTextOffsetsDlg final : public TDlg {
public:
    TTextOffsetsDlg(platform::TopLevel* owner, Real& left, Real& top) : TDlg(owner, kTemplate), left_(left), top_(top) {}

protected:
    void SetupWindow() override {
        TDlg::SetupWindow();
        SetText(kLeftField, OffsetField(left_));
        SetText(kTopField, OffsetField(top_));
    }

    bool OnButton(int id) override {
        // Any button other than Ok is let through without reading the fields.
        if (id != kIdOk) return true;
        FormulaTranslator ft;
        const ErrorCode code = ReadOffsetFields(
            Text(kLeftField), Text(kTopField),
            [&ft](std::string_view text, Real& out) { return ft.EvaluateConstantText(text, out); }, left_, top_);
        if (code == err::kOk) return true;
        ShowError(this, code);
        // Codes 1000 to 1999 put the focus on the left field and all others on the top field.
        // Returning false keeps the dialog open.
        SetFocus(code / 1000 == 1 ? kLeftField : kTopField);
        return false;
    }

private:
    Real& left_;
    Real& top_;
};

}  // namespace

bool TextOffsetsDialogExists() { return res::FindDialog(kTemplate) != nullptr; }

bool RunTextOffsetsDialog(platform::TopLevel* owner, Real& left, Real& top) {
    if (!TextOffsetsDialogExists()) return false;
    TTextOffsetsDlg dialog(owner, left, top);
    return dialog.Execute() == kIdOk;
}

}  // namespace zv
