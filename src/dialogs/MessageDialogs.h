#pragma once
// The program's one way of asking (message dialogs with one, two or three
// buttons) and one way of complaining (the numbered error box).
#include <string>

#include "base/ErrorCodes.h"
#include "dialogs/TDlg.h"

namespace zv {

// Which buttons a message dialog offers.
enum class MsgButtons { Ok = 0, YesNo = 1, YesNoCancel = 2 };

// Answers of the dialogs.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// A caption and a message over the OK, yes/no or yes/no/cancel template.
// Ends with 1 (ok), 6 (yes), 7 (no) or 2 (cancel, Escape).
class TMsgDlg : public TDlg {
public:
    TMsgDlg(platform::TopLevel* owner, const std::string& caption, const std::string& message, MsgButtons buttons);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    std::string caption_;
    std::string message_;
};

// Shows a message dialog and returns its answer (1, 2, 6 or 7).
int MessageDialog(platform::TopLevel* owner, const std::string& caption, const std::string& message,
                  MsgButtons buttons);

// Shows error `code` in the platform's message box; `caption` null gives
// "hmm ...". Code 0 is success and shows nothing.
void ShowError(platform::TopLevel* owner, ErrorCode code, const char* caption = nullptr);

}  // namespace zv
