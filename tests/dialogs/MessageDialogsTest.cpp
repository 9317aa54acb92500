/*
 * Tests MessageDialog and ShowError. MessageDialog picks the OKMBOX, YNMBOX or YNCMBOX template
 * from the button set and maps the outcome to the answers 1 for ok, 6 for yes, 7 for no and 2 for
 * cancel. One suite answers the box directly through AnswerMessageBox and checks that exactly one
 * dialog of the right template ran. Another suite presses the template's own controls, where 88
 * gives yes and 89 gives no. ShowError looks up the error text, takes an optional caption, and
 * shows nothing for code 0.
 */
#include "dialogs/MessageDialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Cp1252.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"

namespace {

using namespace zv;
using platform::TestScript;

class MessageDialogs : public ::testing::Test {
protected:
    void SetUp() override { platform::EnsureApplication(); }
};

// The answer is fed in by the script, and the result is what MessageDialog must return for it.
struct AnswerCase {
    std::string name;
    MsgButtons buttons;
    int answer;      // what the script answers
    int result;      // what the caller gets
    std::string templateName;
};

class MessageDialogAnswers : public MessageDialogs, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageDialogAnswers, ButtonsMapToAnswers) {
    const AnswerCase& c = GetParam();
    TestScript script;
    // The next message box ends with this answer instead of running a callback.
    script.AnswerMessageBox(c.answer);
    EXPECT_EQ(MessageDialog(nullptr, "pregunta", "¿seguro?", c.buttons), c.result);
    // DialogsRun records the template name of each dialog that ran.
    ASSERT_EQ(script.DialogsRun().size(), 1u);
    EXPECT_EQ(script.DialogsRun()[0], c.templateName);
    // Unexpected must stay empty after the answered box.
    EXPECT_TRUE(script.Unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageDialogAnswers,
                         ::testing::Values(AnswerCase{"OkBox", MsgButtons::Ok, 1, 1, "OKMBOX"},
                                           AnswerCase{"YesNoYes", MsgButtons::YesNo, 6, 6, "YNMBOX"},
                                           AnswerCase{"YesNoNo", MsgButtons::YesNo, 7, 7, "YNMBOX"},
                                           AnswerCase{"YesNoCancelYes", MsgButtons::YesNoCancel, 6, 6, "YNCMBOX"},
                                           AnswerCase{"YesNoCancelNo", MsgButtons::YesNoCancel, 7, 7, "YNCMBOX"},
                                           AnswerCase{"YesNoCancelCancel", MsgButtons::YesNoCancel, 2, 2,
                                                      "YNCMBOX"}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

struct ButtonCase {
    std::string name;
    MsgButtons buttons;
    int pressed;     // the control pressed
    int result;
};

class MessageDialogButtons : public MessageDialogs, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MessageDialogButtons, PressedControlGivesTheAnswer) {
    const ButtonCase& c = GetParam();
    TestScript script;
    // The template name follows from the button set, the same way MessageDialog chooses it.
    const char* name = c.buttons == MsgButtons::Ok ? "OKMBOX" : c.buttons == MsgButtons::YesNo ? "YNMBOX" : "YNCMBOX";
    std::string caption, message;
    script.OnDialog(name, [&](platform::Dialog& d) {
        caption = d.Caption();
        // The message is shown in control 231 and the caption as the dialog's title.
        message = d.Text(231);
        return c.pressed;
    });
    // Id 2, as from Escape, returns 2 for every button set in the table, including the Ok box.
    EXPECT_EQ(MessageDialog(nullptr, "pregunta", "¿guardar?", c.buttons), c.result);
    EXPECT_EQ(caption, "pregunta");
    EXPECT_EQ(message, "¿guardar?");
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageDialogButtons,
                         ::testing::Values(ButtonCase{"OkPressed", MsgButtons::Ok, 1, 1},
                                           ButtonCase{"SiPressed", MsgButtons::YesNo, 88, 6},
                                           ButtonCase{"NoPressed", MsgButtons::YesNo, 89, 7},
                                           ButtonCase{"EscapeOnYesNo", MsgButtons::YesNo, 2, 2},
                                           ButtonCase{"EscapeOnOk", MsgButtons::Ok, 2, 2},
                                           ButtonCase{"CancelOnYesNoCancel", MsgButtons::YesNoCancel, 2, 2}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST_F(MessageDialogs, UnansweredYesNoEndsAsCancel) {
    TestScript script;
    // The script has no handler for the box, yet the box still ends. A yes/no box left unanswered
    // returns 2, the cancel answer.
    EXPECT_EQ(MessageDialog(nullptr, "pregunta", "¿seguro?", MsgButtons::YesNo), 2);
}

TEST_F(MessageDialogs, ErrorBoxShowsNumberedMessageUnderHmm) {
    TestScript script;
    script.AnswerMessageBox(1);
    // Code 17 shows "fuera de límites" under the default caption "hmm ...".
    ShowError(nullptr, 17);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].caption, "hmm ...");
    EXPECT_EQ(Cp1252ToUtf8(script.Messages()[0].text), "fuera de límites");
}

TEST_F(MessageDialogs, ErrorBoxWithCallersCaptionAndFieldCode) {
    TestScript script;
    script.AnswerMessageBox(1);
    // 2113 shows the same text as 3113 does in the error table test, and the caller's caption
    // replaces "hmm ...".
    ShowError(nullptr, 2113, "ecuación");
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].caption, "ecuación");
    EXPECT_EQ(Cp1252ToUtf8(script.Messages()[0].text), "verifique la sintaxis");
}

TEST_F(MessageDialogs, SuccessShowsNothing) {
    TestScript script;
    ShowError(nullptr, 0);
    // Code 0 means success, so no box is shown and nothing is recorded as unexpected.
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_TRUE(script.Unexpected().empty());
}

}  // namespace
