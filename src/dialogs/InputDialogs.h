#pragma once
// The generic input dialogs: text fields bound to the caller's buffers, shown
// at set-up and copied back on "ok" only. They check nothing themselves; the
// caller reads the texts and complains with an error code.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/TDlg.h"
#include "platform/LogFont.h"

namespace zv {

// Up to seven text fields bound in order to the edit controls 211, 212, ...
// A null buffer leaves its control alone. `fieldLength` counts the
// terminating zero of the original buffers: a field keeps at most
// fieldLength - 1 characters.
class TGenDlg : public TDlg {
public:
    static constexpr int kMaxFields = 7;
    TGenDlg(platform::TopLevel* owner, std::string_view resource, int fieldLength,
            std::vector<std::string*> buffers, DialogPosition* memory = nullptr);
    TGenDlg(platform::TopLevel* owner, const res::DialogTemplate& dialogTemplate, int fieldLength,
            std::vector<std::string*> buffers, DialogPosition* memory = nullptr);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    // Copies every field into its buffer (what "ok" does).
    void TransferFields();

private:
    int fieldLength_;
    std::vector<std::string*> buffers_;
};

// A TGenDlg with up to six fields and one or two check boxes (271, 272)
// bound to byte flags (1 when checked).
class TGenBoolDlg : public TGenDlg {
public:
    TGenBoolDlg(platform::TopLevel* owner, std::string_view resource, uint8_t* flag1, uint8_t* flag2,
                int fieldLength, std::vector<std::string*> buffers, DialogPosition* memory = nullptr);
    TGenBoolDlg(platform::TopLevel* owner, const res::DialogTemplate& dialogTemplate, uint8_t* flag1,
                uint8_t* flag2, int fieldLength, std::vector<std::string*> buffers,
                DialogPosition* memory = nullptr);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    uint8_t* flag1_;
    uint8_t* flag2_;
};

// One prompt and one field ("ONEINPUT"), optionally in a font of the caller's.
class TInpDlg : public TDlg {
public:
    TInpDlg(platform::TopLevel* owner, const std::string& caption, const std::string& prompt, std::string* buffer,
            int length, const platform::LogFont* font = nullptr);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    std::string caption_;
    std::string prompt_;
    std::string* buffer_;
    int length_;
    const platform::LogFont* font_;
};

// Two or three prompts (231..233) beside their fields (211..213), on a
// template of the caller's ("TWOINPUT" for two).
class TInp2Dlg : public TDlg {
public:
    TInp2Dlg(platform::TopLevel* owner, const std::string& caption, std::string_view resource,
             std::vector<std::string> prompts, std::vector<std::string*> buffers, int length);
    TInp2Dlg(platform::TopLevel* owner, const std::string& caption, const res::DialogTemplate& dialogTemplate,
             std::vector<std::string> prompts, std::vector<std::string*> buffers, int length);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    void Trim();  // at most three prompts and fields

    std::string caption_;
    std::vector<std::string> prompts_;
    std::vector<std::string*> buffers_;
    int length_;
};

}  // namespace zv
