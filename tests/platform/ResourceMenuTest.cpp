// The menu bars and accelerator tables of the resources, built into windows.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/CommandTable.h"
#include "platform/Window.h"
#include "resources/Resources.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

// Handles every command, records what arrives.
class EverythingWindow : public Window {
public:
    // Command numbers in the order the command table delivered them.
    std::vector<int> commands;
    // Keys that reached OnKeyDown; an accelerator that lands here was not turned into a command.
    std::vector<int> otherKeys;

    const CommandTable& Commands() const override {
        // One static table covering the whole int range, so any command id from a menu or an
        // accelerator reaches the lambda and is recorded.
        static const LayerCommands<EverythingWindow> table("EverythingWindow", nullptr, {
            {{INT_MIN, INT_MAX}, [](EverythingWindow& w, int id) { w.commands.push_back(id); }},
        });
        return table;
    }

protected:
    void OnKeyDown(int key, unsigned) override { otherKeys.push_back(key); }
};

// Compares the built menu with its resource, entry by entry.
void ExpectSame(const std::vector<res::MenuEntry>& entries, const std::vector<MenuNode>& nodes, const std::string& where) {
    // Sizes must match before indexing. ASSERT returns only from this call, so a mismatch inside a
    // popup stops just that branch.
    ASSERT_EQ(entries.size(), nodes.size()) << where;
    for (size_t i = 0; i < entries.size(); ++i) {
        const res::MenuEntry& e = entries[i];
        const MenuNode& n = nodes[i];
        // Builds a path such as "PLOTMENU / 0 &Ventana / 3 …" so a failure names the exact entry.
        std::string at = where + " / " + std::to_string(i) + " " + e.text;
        switch (e.kind) {
            case res::MenuEntry::Kind::Separator:
                EXPECT_EQ(n.kind, MenuNode::Kind::Separator) << at;
                break;
            case res::MenuEntry::Kind::Popup:
                EXPECT_EQ(n.kind, MenuNode::Kind::Popup) << at;
                EXPECT_EQ(n.text, e.text) << at;
                ExpectSame(e.children, n.children, at);
                break;
            case res::MenuEntry::Kind::Item:
                EXPECT_EQ(n.kind, MenuNode::Kind::Item) << at;
                EXPECT_EQ(n.command, e.command) << at;
                EXPECT_EQ(n.text, e.text) << at;
                // The resource's right-hand text must appear as the node's shortcut.
                EXPECT_EQ(n.shortcut, e.rightText) << at;
                break;
        }
    }
}

class ResourceMenu : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { test::App(); }
};

TEST_P(ResourceMenu, BuiltMenuMatchesTheResource) {
    const res::MenuResource* menu = res::FindMenu(GetParam());
    ASSERT_NE(menu, nullptr);
    auto* win = new EverythingWindow;
    ASSERT_TRUE(win->SetMenu(GetParam()));
    win->Create();
    ExpectSame(menu->bar, win->MenuBar(), GetParam());
    win->Destroy();
}

TEST_P(ResourceMenu, EveryAcceleratorReachesOnCommandWithItsNumber) {
    const res::AcceleratorTable* keys = res::FindAccelerators(GetParam());
    if (!keys || keys->keys.empty()) GTEST_SKIP() << "no accelerators";
    auto* win = new EverythingWindow;
    ASSERT_TRUE(win->SetMenu(GetParam()));
    win->Create();
    win->Show();
    for (const res::Accelerator& a : keys->keys) {
        // Builds the modifier mask from the accelerator's three flags.
        unsigned mods = (a.ctrl ? kCtrl : 0u) | (a.shift ? kShift : 0u) | (a.alt ? kAlt : 0u);
        win->commands.clear();
        win->SendKey(a.key, mods);
        // The first entry for a key wins, as in the table's order.
        int expected = 0;
        for (const res::Accelerator& b : keys->keys) {
            if (b.key == a.key && b.ctrl == a.ctrl && b.shift == a.shift && b.alt == a.alt) {
                expected = b.command;
                break;
            }
        }
        // Each key press must yield exactly one command, so a key listed twice in the table must
        // not fire twice.
        EXPECT_EQ(win->commands, std::vector<int>({expected})) << GetParam() << " key " << a.key << " mods " << mods;
    }
    // Every accelerator must be taken as a command, so no key may fall through to OnKeyDown.
    EXPECT_TRUE(win->otherKeys.empty());
    win->Destroy();
}

// Falls back to PLOTMENU when the resources list no names, so the parameterised suite is never
// instantiated empty.
std::vector<std::string> AllMenus() {
    std::vector<std::string> names = res::MenuNames();
    return names.empty() ? std::vector<std::string>{"PLOTMENU"} : names;
}

// Each test instance is named after its menu resource.
INSTANTIATE_TEST_SUITE_P(Resources, ResourceMenu, ::testing::ValuesIn(AllMenus()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ResourceMenuSpot, PlotMenuLauncherItems) {
    test::App();
    auto* win = new EverythingWindow;
    ASSERT_TRUE(win->SetMenu("PLOTMENU"));
    win->Create();
    std::vector<MenuNode> bar = win->MenuBar();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].text, "&Ventana");
    // Spot checks against known resource content: the first item under &Ventana is command 402 on
    // F2 with mnemonic '2', and the fifth entry is a submenu.
    EXPECT_EQ(bar[0].children[0].command, 402);
    EXPECT_EQ(bar[0].children[0].shortcut, "F2");
    EXPECT_EQ(bar[0].children[0].mnemonic, '2');
    EXPECT_EQ(bar[0].children[4].kind, MenuNode::Kind::Popup);
    EXPECT_EQ(bar[0].children[7].text, "&Abrir \xFAltimo");
    // kF1 + 2 is sent as the key two after F1 and must dispatch command 403.
    win->SendKey(res::key::kF1 + 2);
    EXPECT_EQ(win->commands, std::vector<int>({403}));
    win->Destroy();
}

TEST(ResourceMenuSpot, UnknownMenuNameIsRefused) {
    test::App();
    auto* win = new EverythingWindow;
    // A refused name leaves the window with no menu bar even after Create.
    EXPECT_FALSE(win->SetMenu("NOSUCHMENU"));
    win->Create();
    EXPECT_TRUE(win->MenuBar().empty());
    win->Destroy();
}

}  // namespace
}  // namespace zv::platform
