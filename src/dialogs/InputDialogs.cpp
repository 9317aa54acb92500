/*
 * Generic input dialogs over TDlg. At set-up they copy bound buffers into edit controls numbered
 * from 211, and they copy them back, cut to the buffer length, only when button 1 is pressed.
 * TGenBoolDlg adds byte flags on check boxes 271 and 272. The prompt dialogs set their caption and
 * prompt texts from control 231 on. Every OnButton here returns true.
 */
#include "dialogs/InputDialogs.h"

namespace zv {

namespace {

constexpr int kFirstEdit = 211;
constexpr int kFirstPrompt = 231;
constexpr int kCheck1 = 271;
constexpr int kCheck2 = 272;

// The edit control takes two characters less than the buffer, so a typed
// text always fits with its terminating zero and one to spare.
void ShowField(platform::Dialog& d, int id, const std::string& text, int length) {
    // A length of 2 or less sets no limit; a length of 50 lets 48 characters be typed.
    if (length > 2) d.SetTextLimit(id, length - 2);
    d.SetText(id, text);
}

// The check boxes take the place of the seventh field.
std::vector<std::string*> FirstSix(std::vector<std::string*> buffers) {
    // Cutting to six before TGenDlg's own cut to seven leaves edit 217 unbound.
    if (buffers.size() > 6) buffers.resize(6);
    return buffers;
}

void ReadField(const platform::Dialog& d, int id, std::string& buffer, int length) {
    std::string text = d.Text(id);
    // Keeps at most length - 1 characters, and none when length is 1 or less; with length 50, a
    // 60-character text comes back as its first 49.
    const size_t room = length > 1 ? static_cast<size_t>(length - 1) : 0;
    if (text.size() > room) text.resize(room);
    buffer = std::move(text);
}

}  // namespace

// ---- TGenDlg ----

TGenDlg::TGenDlg(platform::TopLevel* owner, std::string_view resource, int fieldLength,
                 std::vector<std::string*> buffers, DialogPosition* memory)
    : TDlg(owner, resource, memory), fieldLength_(fieldLength), buffers_(std::move(buffers)) {
    // Buffers past the seventh are dropped, so field ids stay within 211..217.
    if (buffers_.size() > kMaxFields) buffers_.resize(kMaxFields);
}

TGenDlg::TGenDlg(platform::TopLevel* owner, const res::DialogTemplate& dialogTemplate, int fieldLength,
                 std::vector<std::string*> buffers, DialogPosition* memory)
    : TDlg(owner, dialogTemplate, memory), fieldLength_(fieldLength), buffers_(std::move(buffers)) {
    if (buffers_.size() > kMaxFields) buffers_.resize(kMaxFields);
}

void TGenDlg::SetupWindow() {
    // Places the dialog through TDlg before the fields are filled.
    TDlg::SetupWindow();
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i]) ShowField(*this, kFirstEdit + static_cast<int>(i), *buffers_[i], fieldLength_);
}

void TGenDlg::TransferFields() {
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i]) ReadField(*this, kFirstEdit + static_cast<int>(i), *buffers_[i], fieldLength_);
}

bool TGenDlg::OnButton(int id) {
    // Only button 1 copies fields back; any other button leaves the buffers as they were.
    if (id == 1) TransferFields();
    return true;
}

// ---- TGenBoolDlg ----

TGenBoolDlg::TGenBoolDlg(platform::TopLevel* owner, std::string_view resource, uint8_t* flag1, uint8_t* flag2,
                         int fieldLength, std::vector<std::string*> buffers, DialogPosition* memory)
    : TGenDlg(owner, resource, fieldLength, FirstSix(std::move(buffers)), memory),
      flag1_(flag1),
      flag2_(flag2) {}

TGenBoolDlg::TGenBoolDlg(platform::TopLevel* owner, const res::DialogTemplate& dialogTemplate, uint8_t* flag1,
                         uint8_t* flag2, int fieldLength, std::vector<std::string*> buffers, DialogPosition* memory)
    : TGenDlg(owner, dialogTemplate, fieldLength, FirstSix(std::move(buffers)), memory),
      flag1_(flag1),
      flag2_(flag2) {}

void TGenBoolDlg::SetupWindow() {
    TGenDlg::SetupWindow();
    // Any non-zero flag shows as checked.
    if (flag1_) Check(kCheck1, *flag1_ != 0);
    if (flag2_) Check(kCheck2, *flag2_ != 0);
}

bool TGenBoolDlg::OnButton(int id) {
    if (id == 1) {
        // Flags are written before the base copies the fields, always as exactly 0 or 1, and only
        // on button 1.
        if (flag1_) *flag1_ = Checked(kCheck1) ? 1 : 0;
        if (flag2_) *flag2_ = Checked(kCheck2) ? 1 : 0;
    }
    return TGenDlg::OnButton(id);
}

// ---- TInpDlg ----

TInpDlg::TInpDlg(platform::TopLevel* owner, const std::string& caption, const std::string& prompt,
                 std::string* buffer, int length, const platform::LogFont* font)
    : TDlg(owner, "ONEINPUT"), caption_(caption), prompt_(prompt), buffer_(buffer), length_(length), font_(font) {}

void TInpDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(caption_);
    SetText(kFirstPrompt, prompt_);
    // The caller's font applies to both the prompt and its edit control.
    if (font_) {
        SetControlFont(kFirstPrompt, *font_);
        SetControlFont(kFirstEdit, *font_);
    }
    if (buffer_) ShowField(*this, kFirstEdit, *buffer_, length_);
}

bool TInpDlg::OnButton(int id) {
    if (id == 1 && buffer_) ReadField(*this, kFirstEdit, *buffer_, length_);
    return true;
}

// ---- TInp2Dlg ----

TInp2Dlg::TInp2Dlg(platform::TopLevel* owner, const std::string& caption, std::string_view resource,
                   std::vector<std::string> prompts, std::vector<std::string*> buffers, int length)
    : TDlg(owner, resource), caption_(caption), prompts_(std::move(prompts)), buffers_(std::move(buffers)),
      length_(length) {
    // Prompts and buffers past the third are dropped, matching prompts 231..233 and edits
    // 211..213.
    Trim();
}

TInp2Dlg::TInp2Dlg(platform::TopLevel* owner, const std::string& caption, const res::DialogTemplate& dialogTemplate,
                   std::vector<std::string> prompts, std::vector<std::string*> buffers, int length)
    : TDlg(owner, dialogTemplate), caption_(caption), prompts_(std::move(prompts)), buffers_(std::move(buffers)),
      length_(length) {
    Trim();
}

void TInp2Dlg::Trim() {
    if (prompts_.size() > 3) prompts_.resize(3);
    if (buffers_.size() > 3) buffers_.resize(3);
}

void TInp2Dlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(caption_);
    // Prompts and buffers are set independently, so their counts may differ.
    for (size_t i = 0; i < prompts_.size(); ++i) SetText(kFirstPrompt + static_cast<int>(i), prompts_[i]);
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i]) ShowField(*this, kFirstEdit + static_cast<int>(i), *buffers_[i], length_);
}

bool TInp2Dlg::OnButton(int id) {
    if (id == 1)
        for (size_t i = 0; i < buffers_.size(); ++i)
            if (buffers_[i]) ReadField(*this, kFirstEdit + static_cast<int>(i), *buffers_[i], length_);
    return true;
}

}  // namespace zv
