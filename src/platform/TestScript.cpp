/*
 * Keeps the queued answers of a test script and records what the platform layer showed.
 * Constructing a script makes it the current one and remembers the previous one, which comes back
 * on destruction, so scripts nest like a stack and must be destroyed in reverse order. The Take
 * methods remove the first queued step of the wanted kind from anywhere in the queue, so steps of
 * different kinds never block one another.
 */
#include "platform/TestScript.h"

#include <algorithm>

namespace zv::platform {
namespace {
// Null when no script is installed.
TestScript* g_current = nullptr;
}

TestScript::TestScript() : previous_(g_current) { g_current = this; }

TestScript::~TestScript() { g_current = previous_; }

TestScript* TestScript::Current() { return g_current; }

TestScript& TestScript::OnDialog(const std::string& templateName, DialogStep step) {
    // Brace initialisation follows Step's field order: kind, name, dialogStep, answer, path,
    // fontStep.
    steps_.push_back({StepKind::Dialog, templateName, std::move(step), 0, {}, {}});
    return *this;
}

TestScript& TestScript::AnswerMessageBox(int answer) {
    steps_.push_back({StepKind::MessageBox, {}, {}, answer, {}, {}});
    return *this;
}

TestScript& TestScript::AnswerFileDialog(const std::string& path) {
    steps_.push_back({StepKind::FileDialog, {}, {}, 0, path, {}});
    return *this;
}

TestScript& TestScript::AnswerFontDialog(FontStep step) {
    Step s;
    s.kind = StepKind::FontDialog;
    s.fontStep = std::move(step);
    steps_.push_back(std::move(s));
    return *this;
}

TestScript& TestScript::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    return *this;
}

int TestScript::PendingSteps() const { return static_cast<int>(steps_.size()); }
const std::vector<std::string>& TestScript::Unexpected() const { return unexpected_; }
const std::vector<ShownMessage>& TestScript::Messages() const { return messages_; }
const std::vector<ShownFileDialog>& TestScript::FileDialogs() const { return fileDialogs_; }
const std::vector<std::string>& TestScript::DialogsRun() const { return dialogsRun_; }

namespace {
// Moves the first matching step out and erases it; the rest keep their order. For example, with
// the queue [File a, Msg 6, File b], TakeFileStep yields a and leaves [Msg 6, File b].
template <class Pred>
bool TakeFirst(std::vector<TestScript::Step>& steps, TestScript::Step& out, Pred fits) {
    auto it = std::find_if(steps.begin(), steps.end(), fits);
    if (it == steps.end()) return false;
    out = std::move(*it);
    steps.erase(it);
    return true;
}
}  // namespace

bool TestScript::TakeDialogStep(const std::string& templateName, Step& out) {
    // Only a dialog step with the same template name fits; steps for other dialogs stay queued.
    return TakeFirst(steps_, out, [&](const Step& s) {
        return s.kind == StepKind::Dialog && s.name == templateName;
    });
}

bool TestScript::TakeMessageStep(Step& out) {
    return TakeFirst(steps_, out, [](const Step& s) { return s.kind == StepKind::MessageBox; });
}

bool TestScript::TakeFileStep(Step& out) {
    return TakeFirst(steps_, out, [](const Step& s) { return s.kind == StepKind::FileDialog; });
}

bool TestScript::TakeFontStep(Step& out) {
    return TakeFirst(steps_, out, [](const Step& s) { return s.kind == StepKind::FontDialog; });
}

void TestScript::RecordUnexpected(const std::string& what) { unexpected_.push_back(what); }
void TestScript::RecordMessage(ShownMessage message) { messages_.push_back(std::move(message)); }
void TestScript::RecordFileDialog(ShownFileDialog dialog) { fileDialogs_.push_back(std::move(dialog)); }
void TestScript::RecordDialogRun(const std::string& templateName) { dialogsRun_.push_back(templateName); }

}  // namespace zv::platform
