/*
 * Checks the generic dialog templates, found by name in the loaded resources, against a table of
 * the controls each must hold, then checks where prompts sit beside their edit fields. Each row
 * names a dialog and lists its buttons, statics and edits by id. The first test walks every row
 * and looks each control up through the dialog's Control method. The second compares the positions
 * of prompts and fields in the two input dialogs.
 */
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = zv::res::ControlTemplate::Kind;

// One expected button: its id, the text it must show (null skips the text check) and whether it is
// shown.
struct ControlRow {
    int id;
    const char* text;
    bool visible;
};

struct DialogRow {
    const char* name;
    std::vector<ControlRow> buttons;
    std::vector<int> statics;
    std::vector<int> edits;
    // Every static listed in the row must have this centred flag.
    bool centredMessage;
};

// Buttons marked not visible must still exist as controls; only their hidden flag differs from a
// shown one.
const DialogRow kDialogs[] = {
    {"OKMBOX", {{1, "ok", true}, {88, nullptr, false}, {2, nullptr, false}}, {231}, {}, true},
    {"YNMBOX", {{88, "&si", true}, {89, "&no", true}, {2, nullptr, false}}, {231}, {}, true},
    {"YNCMBOX", {{88, "&si", true}, {89, "&no", true}, {2, "&cancelar", true}}, {231}, {}, false},
    {"ONEINPUT", {{1, "ok", true}, {2, "cancelar", true}}, {231}, {211}, true},
    {"TWOINPUT", {{1, "ok", true}, {2, "cancelar", true}}, {231, 232}, {211, 212}, false},
};

// Default and plain buttons both pass the button check, so a row does not say which of them is the
// default.
bool IsButton(Kind kind) { return kind == Kind::Button || kind == Kind::DefaultButton; }

TEST(Dialogs, GenericTemplatesHaveTheirControls) {
    for (const auto& row : kDialogs) {
        const auto* dialog = zv::res::FindDialog(row.name);
        ASSERT_NE(dialog, nullptr) << row.name;
        EXPECT_GT(dialog->width, 0) << row.name;
        EXPECT_GT(dialog->height, 0) << row.name;
        int defaults = 0;
        for (const auto& control : dialog->controls) {
            // Hidden default buttons are not counted, so a dialog may hold several defaults as
            // long as only one is shown.
            defaults += control.kind == Kind::DefaultButton && !control.hidden;
            // Everything lies inside the dialog.
            EXPECT_LE(control.x + control.width, dialog->width) << row.name << " " << control.id;
            // Both bounds use the dialog's own width and height, so x plus width may equal the
            // width but not exceed it.
            EXPECT_LE(control.y + control.height, dialog->height) << row.name << " " << control.id;
        }
        EXPECT_EQ(defaults, 1) << row.name << ": one visible default button";
        for (const auto& button : row.buttons) {
            const auto* control = dialog->Control(button.id);
            // ASSERT ends the whole test at the first missing control, because the checks below
            // dereference it.
            ASSERT_NE(control, nullptr) << row.name << " " << button.id;
            EXPECT_TRUE(IsButton(control->kind)) << row.name << " " << button.id;
            EXPECT_EQ(!control->hidden, button.visible) << row.name << " " << button.id;
            if (button.text != nullptr) {
                EXPECT_EQ(control->text, button.text) << row.name << " " << button.id;
            }
        }
        for (int id : row.statics) {
            const auto* control = dialog->Control(id);
            ASSERT_NE(control, nullptr) << row.name << " " << id;
            EXPECT_EQ(control->kind, Kind::Static) << row.name << " " << id;
            EXPECT_EQ(control->centred, row.centredMessage) << row.name << " " << id;
        }
        for (int id : row.edits) {
            const auto* control = dialog->Control(id);
            ASSERT_NE(control, nullptr) << row.name << " " << id;
            EXPECT_EQ(control->kind, Kind::Edit) << row.name << " " << id;
        }
    }
}

TEST(Dialogs, PromptsSitWhereTheirFieldsAre) {
    const auto* one = zv::res::FindDialog("ONEINPUT");
    ASSERT_NE(one, nullptr);
    // Adding 1 turns "bottom < top + 1" into "bottom <= top", so the prompt may touch the field;
    // for example, a prompt at y 4 with height 10 passes over a field at y 14.
    EXPECT_LT(one->Control(231)->y + one->Control(231)->height, one->Control(211)->y + 1) << "prompt above the field";
    const auto* two = zv::res::FindDialog("TWOINPUT");
    ASSERT_NE(two, nullptr);
    for (const auto& [prompt, edit] : {std::pair{231, 211}, std::pair{232, 212}}) {
        const auto* p = two->Control(prompt);
        const auto* e = two->Control(edit);
        EXPECT_LE(p->x + p->width, e->x) << prompt << " left of " << edit;
        // Together with the next check, this requires the two vertical spans to overlap: the
        // prompt starts above the field's bottom and ends below its top.
        EXPECT_LT(p->y, e->y + e->height) << prompt << " on the row of " << edit;
        EXPECT_GT(p->y + p->height, e->y) << prompt << " on the row of " << edit;
    }
}

}  // namespace
