/*
 * Runs a modal dialog over a named template. SetupWindow copies each field's text into its
 * control. The ok button reads the controls back in the same order and hands the texts to the
 * caller's rule, and the dialog stays open while the rule reports an error.
 */
#include "text/windows/CheckedFieldsDialog.h"

#include "dialogs/MessageDialogs.h"
#include "dialogs/TDlg.h"

namespace zv {

namespace {

class TCheckedFieldsDlg final : public TDlg {
public:
    TCheckedFieldsDlg(platform::TopLevel* owner, std::string_view name, std::vector<FieldText> fields,
                      const FieldsCheck& check)
        : TDlg(owner, name), fields_(std::move(fields)), check_(check) {}

protected:
    void SetupWindow() override {
        TDlg::SetupWindow();
        for (const FieldText& f : fields_) SetText(f.control, f.text);
    }

    // Only ok is checked. Returning false keeps the dialog open.
    bool OnButton(int id) override {
        if (id != kIdOk) return true;
        std::vector<std::string> texts;
        for (const FieldText& f : fields_) texts.push_back(Text(f.control));
        int bad = 0;
        const ErrorCode code = check_(texts, bad);
        if (code == err::kOk) return true;
        ShowError(this, code);
        // The focus moves only when the rule names an index inside the field list.
        if (bad >= 0 && bad < static_cast<int>(fields_.size())) SetFocus(fields_[static_cast<std::size_t>(bad)].control);
        return false;
    }

private:
    std::vector<FieldText> fields_;
    // A reference: the rule must outlive the dialog, which RunCheckedFieldsDialog keeps only for
    // the length of the call.
    const FieldsCheck& check_;
};

}  // namespace

bool RunCheckedFieldsDialog(platform::TopLevel* owner, std::string_view templateName, std::vector<FieldText> fields,
                            const FieldsCheck& check) {
    TCheckedFieldsDlg dialog(owner, templateName, std::move(fields), check);
    return dialog.Execute() == kIdOk;
}

}  // namespace zv
