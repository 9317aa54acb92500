#pragma once
// The headless test mode. While a TestScript is installed, modal dialogs,
// message boxes and file dialogs are not shown: each is answered by the first
// queued step that fits it, and the step is used up. A dialog step's callback
// may set fields and returns the button to press; the press goes through the
// dialog's OnButton like a click, so a dialog that stays open takes the next
// step queued for it. A dialog, message box or file dialog with no step left
// ends with cancel (2, or an empty path) and is recorded as unexpected.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FontDialog.h"
#include "platform/Image.h"
#include "platform/Picture.h"

namespace zv::platform {

class Dialog;

struct ShownMessage {
    std::string kind;      // "MessageBox" or the template name ("OKMBOX", "YNMBOX" ...)
    std::string caption;
    std::string text;
    int answer = 0;
};

struct ShownFileDialog {
    bool save = false;
    std::string title;
    std::string filter;     // program form
    std::string fileName;
    std::string answer;
};

class TestScript {
public:
    TestScript();           // installs itself (the previous script, if any, comes back on destruction)
    ~TestScript();
    TestScript(const TestScript&) = delete;
    TestScript& operator=(const TestScript&) = delete;

    static TestScript* Current();

    using DialogStep = std::function<int(Dialog&)>;
    // The next opening of the dialog of that template (or a step of it, when it stays open).
    TestScript& OnDialog(const std::string& templateName, DialogStep step);
    // The next message box: the platform's own (answer 1) or a message dialog
    // "OKMBOX" / "YNMBOX" / "YNCMBOX", where 6 presses 88 and 7 presses 89.
    TestScript& AnswerMessageBox(int answer);
    // The next file dialog; an empty path cancels it.
    TestScript& AnswerFileDialog(const std::string& path);
    // The next font dialog: the callback may change the choice; true is OK, false cancel.
    using FontStep = std::function<bool(FontChoice&)>;
    TestScript& AnswerFontDialog(FontStep step);
    // A screen of that size for placement (0 x 0: the real one).
    TestScript& SetScreenSize(int width, int height);

    int PendingSteps() const;
    const std::vector<std::string>& Unexpected() const;    // names of unanswered openings
    const std::vector<ShownMessage>& Messages() const;
    const std::vector<ShownFileDialog>& FileDialogs() const;
    const std::vector<std::string>& DialogsRun() const;    // template names, in order of opening

    // ---- for the platform layer ----
    enum class StepKind { Dialog, MessageBox, FileDialog, FontDialog };
    struct Step {
        StepKind kind = StepKind::Dialog;
        std::string name;
        DialogStep dialogStep;
        int answer = 0;
        std::string path;
        FontStep fontStep;
    };
    // Takes the first step that fits; false when none.
    bool TakeDialogStep(const std::string& templateName, Step& out);
    bool TakeMessageStep(Step& out);
    bool TakeFileStep(Step& out);
    bool TakeFontStep(Step& out);
    void RecordUnexpected(const std::string& what);
    void RecordMessage(ShownMessage message);
    void RecordFileDialog(ShownFileDialog dialog);
    void RecordDialogRun(const std::string& templateName);
    // The script's own clipboard.
    std::optional<std::string> clipboardText;
    std::optional<Image> clipboardImage;
    std::optional<Picture> clipboardPicture;
    // Pages printed while the script is installed.
    std::vector<Image> printedPages;
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

private:
    std::vector<Step> steps_;
    std::vector<std::string> unexpected_;
    std::vector<ShownMessage> messages_;
    std::vector<ShownFileDialog> fileDialogs_;
    std::vector<std::string> dialogsRun_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    TestScript* previous_ = nullptr;
};

}  // namespace zv::platform
