/*
 * Exercises the Window layer. It checks menus built from a menu resource, enabling and check marks
 * driven by command tables, layered command tables, accelerators and key polling, painting into
 * the client image, placement and properties, closing with owned windows, file drops and mouse
 * events. A second group runs Application::Run until the main window closes or Quit is called,
 * follows a drag in a mouse loop, and drives timers. RecordingWindow logs everything that reaches
 * it, and WindowTest::Make gives it the test menu and accelerators before Create and Show.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/CommandTable.h"
#include "platform/Window.h"
#include "resources/Resources.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

using res::MenuEntry;

// Builds a leaf item. Its right-hand text is what MenuBar later reports as the item's shortcut.
MenuEntry Item(int command, const std::string& text, const std::string& right = {}) {
    MenuEntry e;
    e.kind = MenuEntry::Kind::Item;
    e.command = command;
    e.text = text;
    e.rightText = right;
    return e;
}

MenuEntry Separator() {
    MenuEntry e;
    e.kind = MenuEntry::Kind::Separator;
    return e;
}

// Builds a popup that owns its children, which may include further popups.
MenuEntry Popup(const std::string& text, std::vector<MenuEntry> children) {
    MenuEntry e;
    e.kind = MenuEntry::Kind::Popup;
    e.text = text;
    e.children = std::move(children);
    return e;
}

// The launcher's menu, written by hand.
res::MenuResource FrameMenu() {
    res::MenuResource m;
    m.name = "TESTMENU";
    // The "&Ventana" popup has 11 entries: 0 is 402, 1 is 403, 2 a separator, 3 is 404, 4 the
    // Mapping popup, 5 is 409, 6 a separator, 7 is 48, 8 is 49, 9 a separator and 10 is 24310.
    m.bar = {Popup("&Ventana", {Item(402, "&2-dim", "F2"), Item(403, "&3-dim", "F3"), Separator(),
                                Item(404, "A&divinar"),
                                Popup("&Mapping", {Item(405, "Plano &xy"), Item(407, "Plano &z")}),
                                Item(409, "&Planetas"), Separator(), Item(48, "&Abrir \xFAltimo"),
                                Item(49, "&Valores predeterminados"), Separator(), Item(24310, "Sal&ir")}),
             Popup("&Ayuda", {Item(354, "A&yuda ..."), Item(355, "A&cerca de ...")})};
    return m;
}

res::AcceleratorTable FrameKeys() {
    res::AcceleratorTable t;
    t.name = "TESTMENU";
    // F2 and F3 are written as kF1 + 1 and kF1 + 2. Ctrl+S gives 57 and Ctrl+Shift+S gives 58,
    // while Home gives 819 only with Shift.
    t.keys = {{res::key::kF1 + 1, false, false, false, 402},
              {res::key::kF1 + 2, false, false, false, 403},
              {'S', true, true, false, 58},
              {'S', true, false, false, 57},
              {res::key::kPageDown, false, false, false, 106},
              {res::key::kHome, false, true, false, 819},
              {res::key::kRight, false, false, false, 323}};
    return t;
}

// A window that records what reaches it.
class RecordingWindow : public Window {
public:
    // destroyedFlag lets a test see destruction after the platform has deleted the window, when
    // the pointer can no longer be used.
    explicit RecordingWindow(Window* owner = nullptr, std::set<int> handled = {}, bool* destroyedFlag = nullptr)
        : Window(owner, "prueba"), handled_(std::move(handled)), destroyedFlag_(destroyedFlag) {}

    // Ids that reached the command table's run lambda.
    std::vector<int> commands;
    // Pairs of key and modifiers that reached OnKeyDown, meaning the key was not an accelerator.
    std::vector<std::pair<int, unsigned>> keys;
    std::vector<std::string> dropped;
    std::vector<MouseEvent> downs;
    int paints = 0;
    // When false, CanClose refuses whatever the base class says.
    bool allowClose = true;
    bool setupRan = false;
    // Ids that the checker reports as checked, in addition to those checked through CheckMenuItem.
    std::set<int> checkedByEnabler;

    using Window::OnTimer;

    // Every command below the exit command is this window's; those it was
    // made with are enabled, and a check mark comes from the program or the set.
    const CommandTable& Commands() const override {
        // One row covers every id from 1 to kExitCommand - 1. An id is enabled only if it is in
        // handled_, and it is checked if it is in checkedByEnabler or checked by the program.
        // kExitCommand itself is left to the Window layer.
        static const LayerCommands<RecordingWindow> table("RecordingWindow", &Window::ClassCommands(), {
            {{1, kExitCommand - 1}, [](RecordingWindow& w, int id) { w.commands.push_back(id); },
             [](const RecordingWindow& w, int id) { return w.handled_.contains(id); },
             [](const RecordingWindow& w, int id) { return w.checkedByEnabler.contains(id) || w.IsMenuItemChecked(id); }},
        });
        return table;
    }

protected:
    void SetupWindow() override { setupRan = true; }
    void OnKeyDown(int key, unsigned modifiers) override { keys.emplace_back(key, modifiers); }
    void OnPaint(DC& dc) override {
        ++paints;
        // A red pixel at (1, 1) lets a test tell painted output apart from the background.
        dc.SetPixel(1, 1, Rgb(255, 0, 0));
    }
    void OnMouseDown(const MouseEvent& e) override { downs.push_back(e); }
    bool CanClose() override { return allowClose && Window::CanClose(); }
    void OnDestroy() override {
        if (destroyedFlag_) *destroyedFlag_ = true;
    }
    void OnFilesDropped(const std::vector<std::string>& paths) override { dropped = paths; }

private:
    std::set<int> handled_;
    bool* destroyedFlag_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { test::App(); }
    // win is null after a test in which the platform already deleted it, so nothing is destroyed
    // twice.
    void TearDown() override {
        if (win) win->Destroy();
        test::App().ProcessEvents();
    }
    // The menu and accelerators are set before Create. The handled set decides which commands in
    // the range row are enabled.
    RecordingWindow* Make(std::set<int> handled) {
        win = new RecordingWindow(nullptr, std::move(handled), &destroyed);
        win->SetMenu(FrameMenu(), nullptr);
        res::AcceleratorTable keys = FrameKeys();
        win->SetAccelerators(keys);
        win->Create();
        win->Show();
        return win;
    }
    RecordingWindow* win = nullptr;
    bool destroyed = false;
};

// Searches depth-first through popups and returns the first Item with the command, or nullptr if
// none is found. Separators and popups never match.
const MenuNode* Find(const std::vector<MenuNode>& nodes, int command) {
    for (const MenuNode& n : nodes) {
        if (n.kind == MenuNode::Kind::Item && n.command == command) return &n;
        if (const MenuNode* inner = Find(n.children, command)) return inner;
    }
    return nullptr;
}

TEST_F(WindowTest, MenuBarFollowsTheResource) {
    Make({402, 403});
    EXPECT_TRUE(win->setupRan);
    std::vector<MenuNode> bar = win->MenuBar();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].kind, MenuNode::Kind::Popup);
    EXPECT_EQ(bar[0].text, "&Ventana");
    // The mnemonic is the character after '&' with its case kept, for example 'z' from "Plano &z".
    EXPECT_EQ(bar[0].mnemonic, 'V');
    EXPECT_EQ(bar[1].text, "&Ayuda");
    const std::vector<MenuNode>& ventana = bar[0].children;
    ASSERT_EQ(ventana.size(), 11u);
    EXPECT_EQ(ventana[2].kind, MenuNode::Kind::Separator);
    EXPECT_EQ(ventana[6].kind, MenuNode::Kind::Separator);
    EXPECT_EQ(ventana[9].kind, MenuNode::Kind::Separator);
    EXPECT_EQ(ventana[4].kind, MenuNode::Kind::Popup);
    EXPECT_EQ(ventana[4].text, "&Mapping");
    ASSERT_EQ(ventana[4].children.size(), 2u);
    EXPECT_EQ(ventana[4].children[1].command, 407);
    EXPECT_EQ(ventana[4].children[1].mnemonic, 'z');
    EXPECT_EQ(ventana[7].text, "&Abrir \xFAltimo") << "texts keep their own code page";
}

struct ItemRow {
    const char* name;
    int command;
    const char* text;
    const char* shortcut;
    char mnemonic;
};

TEST_F(WindowTest, ItemsShowTextMnemonicAndRightAlignedPart) {
    Make({402});
    // The shortcut column is the item's right-hand text, which is empty when none was given.
    const ItemRow rows[] = {
        {"accelerator label", 402, "&2-dim", "F2", '2'},
        {"mnemonic inside", 404, "A&divinar", "", 'd'},
        {"exit", 24310, "Sal&ir", "", 'i'},
        {"nested", 405, "Plano &xy", "", 'x'},
    };
    std::vector<MenuNode> bar = win->MenuBar();
    for (const ItemRow& r : rows) {
        const MenuNode* n = Find(bar, r.command);
        ASSERT_NE(n, nullptr) << r.name;
        EXPECT_EQ(n->text, r.text) << r.name;
        EXPECT_EQ(n->shortcut, r.shortcut) << r.name;
        EXPECT_EQ(n->mnemonic, r.mnemonic) << r.name;
    }
}

TEST_F(WindowTest, UnhandledCommandsAreDisabledAndDoNotRun) {
    Make({402, 48});
    win->RefreshMenu();
    EXPECT_TRUE(win->IsMenuItemEnabled(402));
    EXPECT_TRUE(win->IsMenuItemEnabled(48));
    // 24310 is enabled although it is not in the handled set.
    EXPECT_TRUE(win->IsMenuItemEnabled(24310)) << "the exit command is the platform's own";
    EXPECT_FALSE(win->IsMenuItemEnabled(403));
    EXPECT_FALSE(win->IsMenuItemEnabled(355));
    EXPECT_TRUE(win->Command(402));
    // A disabled command returns false and does not run, so only 402 is logged.
    EXPECT_FALSE(win->Command(403));
    EXPECT_EQ(win->commands, std::vector<int>({402}));
    // Disabling 402 explicitly wins over the enabler, which would still allow it.
    win->EnableMenuItem(402, false);
    EXPECT_FALSE(win->IsMenuItemEnabled(402));
    EXPECT_FALSE(win->Command(402));
    win->EnableMenuItem(402, true);
    EXPECT_TRUE(win->IsMenuItemEnabled(402));
}

TEST_F(WindowTest, CheckMarksFromProgramAndFromEnabler) {
    Make({48, 49});
    // One check comes from the program and the other from the checker's set. RefreshMenu must run
    // before MenuBar shows either one.
    win->CheckMenuItem(49, true);
    win->checkedByEnabler.insert(48);
    win->RefreshMenu();
    std::vector<MenuNode> bar = win->MenuBar();
    EXPECT_TRUE(Find(bar, 49)->checked);
    EXPECT_TRUE(Find(bar, 48)->checked);
    EXPECT_FALSE(Find(bar, 402)->checked);
    win->CheckMenuItem(49, false);
    win->checkedByEnabler.clear();
    win->RefreshMenu();
    bar = win->MenuBar();
    EXPECT_FALSE(Find(bar, 49)->checked);
    EXPECT_FALSE(Find(bar, 48)->checked);
    // A check mark does not affect whether the command runs.
    EXPECT_TRUE(win->Command(49)) << "a checked item still runs";
}

// A windowless run (the command-line tool) hangs the menus on a hidden holder
// instead of a menu bar; the program sees the same menu and commands.
TEST_F(WindowTest, AWindowlessRunKeepsTheMenuWithoutAMenuBar) {
    EnsureWindowlessApplication();
    ASSERT_TRUE(IsWindowless());
    Make({402, 49});
    std::vector<MenuNode> bar = win->MenuBar();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].text, "&Ventana");
    EXPECT_EQ(bar[0].children.size(), 11u);
    EXPECT_EQ(Find(bar, 405)->text, "Plano &xy");
    win->CheckMenuItem(49, true);
    win->RefreshMenu();
    EXPECT_TRUE(Find(win->MenuBar(), 49)->checked);
    EXPECT_FALSE(win->IsMenuItemEnabled(403));
    EXPECT_TRUE(win->Command(402));
    EXPECT_EQ(win->commands, std::vector<int>({402}));
    // Setting a menu again replaces the old bar instead of adding to it, so there are still 2
    // popups.
    win->SetMenu(FrameMenu(), nullptr);
    EXPECT_EQ(win->MenuBar().size(), 2u) << "a new menu replaces the old one";
}

// Two layers: the upper one owns a command of its own and overrides the
// lower one's zoom, doing its part first and then handing the zoom down.
class LowerLayer : public Window {
public:
    std::vector<std::string> ran;
    bool zoomAllowed = true;
    // Commands returns the static table so that a derived layer can name this table as its base.
    const CommandTable& Commands() const override { return ClassCommands(); }
    static const CommandTable& ClassCommands() {
        // Row 106 is enabled only while zoomAllowed is true, and it has no checker.
        static const LayerCommands<LowerLayer> table("LowerLayer", &Window::ClassCommands(), {
            {106, [](LowerLayer& w, int) { w.ran.emplace_back("lower zoom"); },
             [](const LowerLayer& w, int) { return w.zoomAllowed; }},
        });
        return table;
    }
};

class UpperLayer : public LowerLayer {
public:
    bool axesShown = false;
    const CommandTable& Commands() const override { return ClassCommands(); }
    static const CommandTable& ClassCommands() {
        // The base of this table is LowerLayer's table, so Owner and Base walk from this layer
        // down to that one and then to Window.
        static const LayerCommands<UpperLayer> table("UpperLayer", &LowerLayer::ClassCommands(), {
            {106,
             [](UpperLayer& w, int id) {
                 w.ran.emplace_back("upper zoom");
                 LowerLayer::ClassCommands().Run(w, id);
             },
             nullptr, nullptr, RowKind::Overrides},
            {109, [](UpperLayer& w, int) { w.axesShown = !w.axesShown; }, nullptr,
             [](const UpperLayer& w, int) { return w.axesShown; }},
        });
        return table;
    }
};

TEST(CommandTables, AnOverrideDoesItsPartAndThenTheLowerLayersAndShowsTheirState) {
    test::App();
    UpperLayer w;
    EXPECT_TRUE(w.Command(106));
    // The order is the upper part first and then the lower part.
    EXPECT_EQ(w.ran, (std::vector<std::string>{"upper zoom", "lower zoom"}));
    w.zoomAllowed = false;
    CommandState state;
    EXPECT_TRUE(w.Commands().State(w, 106, state));
    EXPECT_FALSE(state.enabled) << "the override is as enabled as what it hands on to";
    // With the lower row disabled, the override refuses to run, and ran keeps its 2 entries.
    EXPECT_FALSE(w.Command(106));
    EXPECT_EQ(w.ran.size(), 2u);
}

TEST(CommandTables, TheFirstLayerWithARowOwnsTheCommandAndOthersAreDisabled) {
    test::App();
    UpperLayer w;
    const CommandTable& top = w.Commands();
    // Owner returns the topmost layer that has a row for the id, and Base() steps one layer down.
    EXPECT_EQ(top.Owner(109)->LayerName(), "UpperLayer");
    EXPECT_EQ(top.Owner(106)->LayerName(), "UpperLayer");
    EXPECT_EQ(top.Owner(106)->Base()->Owner(106)->LayerName(), "LowerLayer");
    EXPECT_EQ(top.Owner(kExitCommand)->LayerName(), "Window");
    // 403 has no row in any layer, so it has no owner, State returns false and Command refuses it.
    EXPECT_EQ(top.Owner(403), nullptr);
    CommandState state;
    EXPECT_FALSE(top.State(w, 403, state));
    EXPECT_FALSE(w.Command(403));
    EXPECT_TRUE(w.Command(109));
    // Command(109) has just toggled axesShown to true, so the row's checker reports the item as
    // checked.
    EXPECT_TRUE(top.State(w, 109, state));
    EXPECT_TRUE(state.checked) << "the row's test sets the check mark";
}

TEST_F(WindowTest, InsertedAndAppendedItemsRouteTheirCommands) {
    Make({700, 701});
    // The item goes in front of item 404, taking index 3 of the Ventana popup. AppendMenuItem's 1
    // is the index of the "&Ayuda" popup.
    ASSERT_TRUE(win->InsertMenuItem(404, 700, "&Nuevo"));
    ASSERT_TRUE(win->AppendMenuItem(1, 701, "&Otro"));
    // Inserting in front of an absent command fails.
    EXPECT_FALSE(win->InsertMenuItem(9999, 702, "x"));
    std::vector<MenuNode> bar = win->MenuBar();
    EXPECT_EQ(bar[0].children[3].command, 700);
    EXPECT_EQ(bar[1].children.back().command, 701);
    // Inserted items use the same command table, so 700 runs because it is in the handled set.
    EXPECT_TRUE(win->Command(700));
    EXPECT_TRUE(win->RemoveMenuItem(700));
    EXPECT_FALSE(win->HasMenuItem(700));
}

struct KeyRow {
    const char* name;
    int key;
    unsigned modifiers;
    // A nonzero value is the command the key must produce, and nothing may reach OnKeyDown. A
    // value of 0 means no command, and exactly one OnKeyDown call with the same key and modifiers.
    int command;  // 0: reaches OnKeyDown instead
};

TEST_F(WindowTest, AcceleratorKeysReachOnCommand) {
    Make({402, 403, 57, 58, 106, 819, 323});
    const KeyRow rows[] = {
        {"F2", res::key::kF1 + 1, 0, 402},
        {"F3", res::key::kF1 + 2, 0, 403},
        {"Ctrl+S", 'S', kCtrl, 57},
        {"Ctrl+Shift+S", 'S', kCtrl | kShift, 58},
        {"PageDown", res::key::kPageDown, 0, 106},
        {"Shift+Home", res::key::kHome, kShift, 819},
        {"Right", res::key::kRight, 0, 323},
        {"plain S", 'S', 0, 0},
        {"Home without shift", res::key::kHome, 0, 0},
        {"Tab", res::key::kTab, 0, 0},
    };
    for (const KeyRow& r : rows) {
        // Both logs are cleared for each row so that every row is checked on its own.
        win->commands.clear();
        win->keys.clear();
        win->SendKey(r.key, r.modifiers);
        if (r.command) {
            EXPECT_EQ(win->commands, std::vector<int>({r.command})) << r.name;
            EXPECT_TRUE(win->keys.empty()) << r.name;
        } else {
            EXPECT_TRUE(win->commands.empty()) << r.name;
            ASSERT_EQ(win->keys.size(), 1u) << r.name;
            EXPECT_EQ(win->keys[0].first, r.key) << r.name;
            EXPECT_EQ(win->keys[0].second, r.modifiers) << r.name;
        }
    }
}

// PollKey removes queued keys in posting order and returns 0 when the queue is empty. Keys taken
// this way neither run commands nor call OnKeyDown.
TEST_F(WindowTest, PollKeyTakesPendingKeysWithoutRunningCommands) {
    Make({402, 57});
    EXPECT_EQ(win->PollKey(), 0) << "nothing pending";
    win->PostKey('X');
    win->PostKey(res::key::kF1 + 1);  // an accelerator: reported as S
    win->PostKey('S');
    EXPECT_EQ(win->PollKey(), 'X');
    EXPECT_EQ(win->PollKey(), 'S');
    EXPECT_EQ(win->PollKey(), 'S');
    EXPECT_EQ(win->PollKey(), 0);
    EXPECT_TRUE(win->commands.empty());
    EXPECT_TRUE(win->keys.empty());
}

TEST_F(WindowTest, PaintRunsOnPaintIntoTheClientImage) {
    Make({});
    win->SetBackground(Rgb(64, 128, 128));
    // The first update after Show paints once. Pixels that OnPaint leaves alone show the
    // background colour.
    win->UpdateWindow();
    EXPECT_EQ(win->paints, 1);
    const Image& shown = win->ClientImage();
    EXPECT_EQ(shown.Pixel(1, 1), Rgb(255, 0, 0));
    EXPECT_EQ(shown.Pixel(5, 5), Rgb(64, 128, 128));
    // Without an invalidation, UpdateWindow does not call OnPaint.
    win->UpdateWindow();
    EXPECT_EQ(win->paints, 1) << "no paint without invalidation";
    {
        // Drawing through ClientDC goes straight into the client image and survives updates until
        // the next invalidation repaints the background over it.
        auto dc = win->ClientDC();
        dc->SetPixel(6, 6, Rgb(0, 0, 255));
    }
    win->UpdateWindow();
    EXPECT_EQ(win->ClientImage().Pixel(6, 6), Rgb(0, 0, 255)) << "client drawing stays until invalidated";
    win->Invalidate();
    win->UpdateWindow();
    EXPECT_EQ(win->paints, 2);
    EXPECT_EQ(win->ClientImage().Pixel(6, 6), Rgb(64, 128, 128));
}

TEST_F(WindowTest, PlacementAndProperties) {
    Make({});
    // The arguments are x, y, width and height. WindowRect reports right = 30 + 300 = 330 and
    // bottom = 40 + 200 = 240.
    win->MoveWindow(30, 40, 300, 200);
    Placement p = win->NormalPlacement();
    EXPECT_EQ(p, (Placement{30, 40, 300, 200, false}));
    Rect r = win->WindowRect();
    EXPECT_EQ(r, (Rect{30, 40, 330, 240}));
    win->Maximise();
    EXPECT_TRUE(win->IsMaximised());
    // While maximised, the normal placement keeps the old rectangle and sets only its maximised
    // flag.
    EXPECT_EQ(win->NormalPlacement(), (Placement{30, 40, 300, 200, true}));
    win->Restore();
    EXPECT_FALSE(win->IsMaximised());

    // Properties are named integers attached to the window. After removal, the name reads as
    // absent again.
    EXPECT_FALSE(win->Property("zvspprev").has_value());
    win->SetProperty("zvspprev", 1);
    EXPECT_EQ(win->Property("zvspprev"), 1);
    win->RemoveProperty("zvspprev");
    EXPECT_FALSE(win->Property("zvspprev").has_value());
}

TEST_F(WindowTest, CloseAsksAndOwnedWindowsGoWithTheOwner) {
    Make({});
    bool childDestroyed = false;
    // Passing win as owner adds the child to win's OwnedWindows.
    auto* child = new RecordingWindow(win, {}, &childDestroyed);
    child->Create();
    child->Show();
    EXPECT_EQ(win->OwnedWindows(), std::vector<Window*>({child}));
    EXPECT_EQ(child->Owner(), win);

    child->allowClose = false;
    // Closing asks each owned window. One refusal keeps both windows open.
    EXPECT_FALSE(win->CloseWindow()) << "an owned window that refuses keeps its owner open";
    EXPECT_FALSE(destroyed);
    child->allowClose = true;
    // The exit command closes the owner together with its owned windows.
    EXPECT_TRUE(win->Command(kExitCommand));
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(childDestroyed);
    // Cleared so that TearDown does not destroy the deleted window a second time.
    win = nullptr;  // deleted by the platform
    test::App().ProcessEvents();
}

TEST_F(WindowTest, DroppedFilesArriveOnlyWhenAccepted) {
    Make({});
    // Drops are ignored until AcceptFiles(true). The later drop passes the whole list in order.
    win->DropFiles({"/tmp/a.zv2"});
    EXPECT_TRUE(win->dropped.empty());
    win->AcceptFiles(true);
    win->DropFiles({"/tmp/a.zv2", "/tmp/b.zv3"});
    EXPECT_EQ(win->dropped, std::vector<std::string>({"/tmp/a.zv2", "/tmp/b.zv3"}));
}

TEST_F(WindowTest, MouseButtonsAndModifiersReachTheHandlers) {
    Make({});
    // The event names the right button only through its button field, yet the handler's state also
    // carries kRightButton next to the given Shift.
    win->SendMouse({{10, 12}, MouseButton::Right, kShift}, true);
    ASSERT_EQ(win->downs.size(), 1u);
    EXPECT_EQ(win->downs[0].pos, (Point{10, 12}));
    EXPECT_EQ(win->downs[0].button, MouseButton::Right);
    EXPECT_TRUE(win->downs[0].state & kShift);
    EXPECT_TRUE(win->downs[0].state & kRightButton);
}

}  // namespace
}  // namespace zv::platform

namespace zv::platform {
namespace {

// The exit command is queued before Run. Run returns 0 once the main window has closed and been
// destroyed.
TEST(ApplicationRun, EndsWhenTheMainWindowCloses) {
    Application& app = test::App();
    bool destroyed = false;
    auto* main = new RecordingWindow(nullptr, {}, &destroyed);
    main->PostCommand(kExitCommand);
    EXPECT_EQ(app.Run(main), 0);
    EXPECT_TRUE(destroyed);
    app.ProcessEvents();
}

TEST(ApplicationRun, QuitGivesItsExitCode) {
    class Quitter : public Window {
    public:
        const CommandTable& Commands() const override {
            static const LayerCommands<Quitter> table("Quitter", &Window::ClassCommands(), {
                {402, [](Quitter&, int) { Application::Instance()->Quit(5); }},
            });
            return table;
        }
    };
    Application& app = test::App();
    auto* main = new Quitter;
    main->PostCommand(402);
    // Run returns the code given to Quit.
    EXPECT_EQ(app.Run(main), 5);
    // Quit only ends Run, so the test still has to destroy the window itself.
    EXPECT_TRUE(main->IsCreated()) << "Quit leaves the windows alone";
    main->Destroy();
    app.ProcessEvents();
}

}  // namespace
}  // namespace zv::platform

namespace zv::platform {
namespace {

// Follows a drag inside the button-down handler, as the mouse modes do.
class DragWindow : public Window {
public:
    std::vector<std::pair<MouseAction, Point>> seen;
    int ordinaryMoves = 0;

protected:
    // Takes the mouse messages that follow from NextMouseMessage and stops at the button release.
    // Moves taken here never reach OnMouseMove.
    void OnMouseDown(const MouseEvent& down) override {
        seen.emplace_back(MouseAction::Down, down.pos);
        MouseAction action;
        MouseEvent e;
        while (NextMouseMessage(action, e)) {
            seen.emplace_back(action, e.pos);
            if (action == MouseAction::Up) break;
        }
    }
    void OnMouseMove(const MouseEvent&) override { ++ordinaryMoves; }
};

TEST(MouseLoop, HandlerFollowsTheDragUntilTheButtonIsReleased) {
    Application& app = test::App();
    auto* win = new DragWindow;
    win->Create();
    win->Show();
    // The down starts the loop, which consumes the two moves and the release. The last move comes
    // after the release and goes to OnMouseMove, which gives ordinaryMoves 1.
    win->PostMouse({{5, 5}, MouseButton::Left, 0}, true);
    win->PostMouse({{6, 7}, MouseButton::None, kLeftButton}, false);
    win->PostMouse({{8, 9}, MouseButton::None, kLeftButton}, false);
    win->PostMouse({{8, 9}, MouseButton::Left, kLeftButton}, false);
    win->PostMouse({{20, 20}, MouseButton::None, 0}, false);
    app.ProcessEvents();
    app.ProcessEvents();
    const std::vector<std::pair<MouseAction, Point>> expected = {{MouseAction::Down, {5, 5}},
                                                                  {MouseAction::Move, {6, 7}},
                                                                  {MouseAction::Move, {8, 9}},
                                                                  {MouseAction::Up, {8, 9}}};
    EXPECT_EQ(win->seen, expected);
    EXPECT_EQ(win->ordinaryMoves, 1) << "after the drag the handlers take the mouse again";
    win->Destroy();
    app.ProcessEvents();
}

}  // namespace
}  // namespace zv::platform

namespace zv::platform {
namespace {

TEST(WindowTimer, TicksReachOnTimerWithTheirNumber) {
    class Ticking : public Window {
    public:
        std::vector<int> ticks;

    protected:
        // Starts timer id 3 once the window is set up. OnTimer receives that id.
        void SetupWindow() override { StartTimer(3, 1); }
        void OnTimer(int id) override {
            ticks.push_back(id);
            // The second tick stops the timer and makes Run return 7, so exactly two ticks are
            // logged.
            if (ticks.size() == 2) {
                StopTimer(3);
                Application::Instance()->Quit(7);
            }
        }
    };
    Application& app = test::App();
    auto* win = new Ticking;
    EXPECT_EQ(app.Run(win), 7);
    EXPECT_EQ(win->ticks, std::vector<int>({3, 3}));
    win->Destroy();
    app.ProcessEvents();
}

}  // namespace
}  // namespace zv::platform
