/*
 * Message dialogs pick their template from the button set and end on any button, mapping its id to
 * an answer. ShowError turns a non-zero error code into a caption and text through ErrorBoxContent
 * and shows them in the platform message box.
 */
#include "dialogs/MessageDialogs.h"

#include "dialogs/ErrorText.h"

namespace zv {

namespace {

constexpr int kYesButton = 88;
constexpr int kNoButton = 89;
constexpr int kMessageStatic = 231;

const char* TemplateFor(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo: return "YNMBOX";
        case MsgButtons::YesNoCancel: return "YNCMBOX";
        // Ok and any value outside the enum fall through to the OK template.
        case MsgButtons::Ok: break;
    }
    return "OKMBOX";
}

}  // namespace

TMsgDlg::TMsgDlg(platform::TopLevel* owner, const std::string& caption, const std::string& message,
                 MsgButtons buttons)
    : TDlg(owner, TemplateFor(buttons)), caption_(caption), message_(message) {}

void TMsgDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(caption_);
    SetText(kMessageStatic, message_);
}

bool TMsgDlg::OnButton(int id) {
    switch (id) {
        case kYesButton: EndDialog(kIdYes); return true;
        case kNoButton: EndDialog(kIdNo); return true;
        case kIdOk: EndDialog(kIdOk); return true;
        // Every id other than yes, no and ok ends the dialog with kIdCancel.
        default: EndDialog(kIdCancel); return true;
    }
}

int MessageDialog(platform::TopLevel* owner, const std::string& caption, const std::string& message,
                  MsgButtons buttons) {
    TMsgDlg dialog(owner, caption, message, buttons);
    return dialog.Execute();
}

void ShowError(platform::TopLevel* owner, ErrorCode code, const char* caption) {
    if (code == err::kOk) return;
    const ErrorBoxText text = ErrorBoxContent(code, caption);
    platform::MessageBox(owner, text.caption, text.message);
}

}  // namespace zv
