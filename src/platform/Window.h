#pragma once
// A top-level frame window: caption, placement, menu bar and accelerators
// from the resources, a client area painted from a backing image, mouse,
// keyboard, timer and dropped-file handlers, and an owner.
//
// Life cycle: construct (with new), then Create(), which makes the window and
// then calls the virtual SetupWindow() on the complete object; Show() puts it
// on the screen. From Create() on the platform owns the object: closing the
// window (CloseWindow, the close box, command kExitCommand) asks CanClose(),
// then calls OnDestroy() of the owned windows and of this one and deletes
// them. Owned windows stay above their owner and close with it.
//
// Commands: each layer declares the commands it owns in a table
// (platform/CommandTable.h); Commands() gives the most derived layer's table,
// which leads down to this class's own. A menu item or accelerator with
// command number n runs the handler of n's owner when its row says it is
// enabled; menus are refreshed from the rows before they open, so a command
// that no layer owns is shown disabled.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DC.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/TopLevel.h"

namespace zv::res {
struct MenuResource;
struct AcceleratorTable;
}  // namespace zv::res

namespace zv::platform {

class CommandTable;

// The command that closes a frame ("Sal&ir").
inline constexpr int kExitCommand = 24310;

// The normal-state placement of a window, in screen pixels.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    friend bool operator==(const Placement&, const Placement&) = default;
};

enum class MouseButton { None, Left, Right, Middle };

// Cancel: Escape was pressed while a drag loop waited (NextMouseMessage only).
enum class MouseAction { Down, Move, Up, DoubleClick, Cancel };

// The shapes of the mouse cursor over a client area.
enum class CursorShape { Arrow, Cross, SizeAll, PointingHand, IBeam };

struct MouseEvent {
    Point pos;                       // client coordinates
    MouseButton button = MouseButton::None;  // the button that changed (None for moves)
    unsigned state = 0;              // ModifierBits: keys and buttons held
};

// What a menu item shows, decided before the menu opens.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// A view of the menu bar as built, for checks and tests.
struct MenuNode {
    enum class Kind { Item, Popup, Separator };
    Kind kind = Kind::Item;
    int command = 0;
    std::string text;        // as given, with '&' mnemonics (Windows-1252)
    std::string shortcut;    // the right-aligned part as shown
    char mnemonic = 0;       // the letter after '&', 0 when none
    bool enabled = true;
    bool checked = false;
    std::vector<MenuNode> children;
};

class Window : public TopLevel {
public:
    explicit Window(Window* owner = nullptr, const std::string& caption = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // ---- life cycle ----
    bool Create();               // makes the native window, then SetupWindow(); true on success
    bool IsCreated() const;
    void Show();
    void Hide();
    bool IsVisible() const;
    bool CloseWindow();          // asks CanClose(); on yes destroys; returns whether it closed
    void Destroy();              // destroys without asking (owned windows first)
    Window* Owner() const;
    std::vector<Window*> OwnedWindows() const;

    // ---- caption and placement ----
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    Placement NormalPlacement() const;            // the normal-state rectangle + maximised now
    void SetPlacement(const Placement& placement);  // moves and sizes the normal rectangle; maximises if asked
    void MoveWindow(int x, int y, int width, int height);
    void Maximise();
    void Minimise();
    void Restore();
    bool IsMaximised() const;
    bool IsMinimised() const;
    void BringToFront();
    bool IsActive() const;
    Rect WindowRect() const override;
    Size ClientSize() const;
    Native* NativeHandle() const override;

    // ---- menu and accelerators ----
    // The menu and accelerator table of that name from the resources; false when no menu has it.
    bool SetMenu(std::string_view name);
    void SetMenu(const res::MenuResource& menu, const res::AcceleratorTable* accelerators);
    void SetAccelerators(const res::AcceleratorTable& accelerators);
    void CheckMenuItem(int command, bool checked);
    void EnableMenuItem(int command, bool enabled);  // false disables it even when handled
    // Inserts an item before the item `beforeCommand`; false when that item is not in the menu.
    bool InsertMenuItem(int beforeCommand, int command, const std::string& text);
    // Appends an item to the end of the top-level pop-up number `popupIndex`.
    bool AppendMenuItem(int popupIndex, int command, const std::string& text);
    bool RemoveMenuItem(int command);
    bool IsMenuItemChecked(int command) const;
    bool IsMenuItemEnabled(int command) const;
    bool HasMenuItem(int command) const;
    void RefreshMenu();                     // what happens before a menu opens
    std::vector<MenuNode> MenuBar() const;  // current state of the menu bar

    // Routes a command as a menu choice would; false when nothing owns it or it is disabled.
    bool Command(int id);
    // The commands of this window, from its most derived layer down. A layer
    // with commands of its own overrides this with its ClassCommands().
    virtual const CommandTable& Commands() const;
    // This class's own: kExitCommand closes the window.
    static const CommandTable& ClassCommands();
    // Queues the command; it runs from the event loop.
    void PostCommand(int id);

    // ---- client area ----
    void SetBackground(ColorRef color);
    ColorRef Background() const;
    void Invalidate();                      // the next paint calls OnPaint
    void UpdateWindow();                    // paints now if a paint is due
    const Image& ClientImage() const;       // what the client area shows
    // Draws straight into what the client area shows, without OnPaint (marks, rubber bands).
    std::unique_ptr<DC> ClientDC();

    // ---- files, properties, timers ----
    void AcceptFiles(bool accept);
    bool AcceptsFiles() const;
    void SetProperty(const std::string& name, int value);
    std::optional<int> Property(const std::string& name) const;
    void RemoveProperty(const std::string& name);
    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

    // ---- keyboard poll during long work ----
    // Takes one pending key press of this window: 83 ('S') for a key of the
    // accelerator table, else its key code; 0 when none is pending. Pending
    // events are processed meanwhile, but commands and mouse actions of this
    // window are dropped, so no handler runs inside the long work.
    int PollKey();
    bool IsPolling() const;

    // ---- mouse loop (a drag handled inside one handler) ----
    // Waits for the next mouse message of this window and takes it, so that a
    // handler can follow a drag until the button is released. While it waits,
    // other events are handled, but this window's mouse handlers and commands
    // do not run. False when the window goes away meanwhile.
    // Escape pressed meanwhile arrives as MouseAction::Cancel; other keys wait.
    bool NextMouseMessage(MouseAction& action, MouseEvent& event);

    // The cursor shown over the client area.
    void SetClientCursor(CursorShape shape);
    CursorShape ClientCursor() const;

    // ---- text client (the text windows) ----
    // The client area becomes a multi-line text editor. Texts use CR LF line
    // ends and positions count them as two characters. Keys of the
    // accelerator table still reach OnCommand first.
    void UseTextClient();
    bool HasTextClient() const;
    std::string ClientText() const;
    void SetClientText(const std::string& text);   // cut to the limit; clears the modified flag
    bool ClientTextModified() const;
    void SetClientTextModified(bool modified);
    void SetClientTextFont(const LogFont& font);
    void SetClientTextLimit(int maxChars);
    void SetClientReadOnly(bool readOnly);
    int ClientSelectionStart() const;
    int ClientSelectionEnd() const;
    void SetClientSelection(int start, int end);    // also moves the caret to end
    void ClientCopy();                              // the selection to the clipboard
    void ClientCut();
    void ClientPaste();                             // clipboard text at the caret
    void ScrollClientToTop();
    void ScrollClientToLine(int firstVisibleLine);  // that line (from 0) at the top

    // ---- synthetic input (the same path as real input) ----
    void SendKey(int key, unsigned modifiers = 0);   // delivered now
    void PostKey(int key, unsigned modifiers = 0);   // queued, taken by PollKey or the event loop
    void SendMouse(MouseEvent event, bool down);     // down/up of event.button, or a move when None
    void PostMouse(MouseEvent event, bool down);     // the same, queued
    void SendDoubleClick(MouseEvent event);
    // A turn of the wheel at event.pos: `steps` notches, positive away from the user.
    void SendWheel(MouseEvent event, int steps);
    void DropFiles(const std::vector<std::string>& paths);

    struct Impl;

protected:
    // ---- hooks for the layers ----
    virtual void SetupWindow() {}
    virtual void OnPaint(DC& /*dc*/) {}
    virtual void OnMouseDown(const MouseEvent& /*e*/) {}
    virtual void OnMouseMove(const MouseEvent& /*e*/) {}
    virtual void OnMouseUp(const MouseEvent& /*e*/) {}
    virtual void OnDoubleClick(const MouseEvent& /*e*/) {}
    // `steps` notches of the wheel, positive away from the user.
    virtual void OnMouseWheel(const MouseEvent& /*e*/, int /*steps*/) {}
    virtual void OnKeyDown(int /*key*/, unsigned /*modifiers*/) {}
    virtual void OnTimer(int /*id*/) {}
    virtual bool CanClose();                         // default: every owned window can close
    virtual void OnDestroy() {}
    virtual void OnMoveOrResize() {}
    virtual void OnFilesDropped(const std::vector<std::string>& /*paths*/) {}

private:
    friend struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zv::platform
