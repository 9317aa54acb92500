#pragma once
// The Qt side of a Window: the frame widget, the client widget and the
// window's state. Private to the platform layer.
#include <QEventLoop>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Window.h"
#include "platform/qt/Native.h"

#include "resources/Resources.h"

class QMouseEvent;

namespace zv::platform {

namespace qt {

class FrameWidget;

class ClientWidget : public QWidget {
public:
    ClientWidget(Window::Impl* owner, QWidget* parent);
    Window::Impl* impl;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

class FrameWidget : public QMainWindow {
public:
    FrameWidget(Window::Impl* owner, QWidget* parent);
    Window::Impl* impl;

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// One program key binding of the accelerator table.
struct KeyBinding {
    int key = 0;
    unsigned modifiers = 0;
    int command = 0;
};

// One menu item as built.
struct MenuItemRecord {
    int command = 0;
    std::string text;
    std::string rightText;
    QMenu* menu = nullptr;
};

}  // namespace qt

struct Window::Impl {
    Window* self = nullptr;
    Window* owner = nullptr;
    std::vector<Window*> owned;
    std::string caption;
    QPointer<qt::FrameWidget> frame;
    qt::ClientWidget* client = nullptr;
    Native native;
    bool created = false;
    bool destroyed = false;

    Image backing;
    bool paintDue = true;
    ColorRef background = Rgb(255, 255, 255);
    QPlainTextEdit* editor = nullptr;   // the text client, when used
    int textLimit = 64000;

    // menu
    std::vector<QMenu*> topMenus;
    std::unordered_map<QAction*, qt::MenuItemRecord> items;
    std::map<int, bool> checked;
    std::set<int> disabledByProgram;
    std::vector<qt::KeyBinding> accelerators;
    std::optional<res::MenuResource> pendingMenu;   // set before the window exists
    QPointer<QWidget> menuHolder;                   // holds the menus of a windowless run

    std::map<std::string, int> properties;
    std::map<int, int> timers;  // program id -> Qt timer id
    Placement normal{};
    // An outer placement asked for before the frame's edges were known: it
    // is asked for again once they are, so that it is the frame that gets
    // that size (and a placement read back later is the one stored).
    std::optional<Placement> pendingOuter;
    bool acceptFiles = false;
    bool polling = false;
    std::deque<int> polledKeys;
    QEventLoop* mouseLoop = nullptr;                        // NextMouseMessage waiting
    std::deque<std::pair<MouseAction, MouseEvent>> mouseQueue;
    int wheelEighths = 0;                                   // wheel turns short of a whole notch
    CursorShape cursor = CursorShape::Arrow;

    // ---- helpers used by the widgets ----
    void PaintInto();            // runs OnPaint into the backing image when due
    // Makes the backing image fit the client area; a new one is cleared to
    // the background unless the paint that follows clears it.
    void EnsureBackingSize(bool clear = true);
    void SettleClientSize();     // lays the frame out; a paint is due when the picture no longer fits
    bool BackingFits() const;
    int BackingScale() const;
    bool DispatchCommand(int id);
    CommandState StateOf(int id) const;
    void ApplyMenuStates();
    // The widget whose actions are the menu's top entries: the frame's menu
    // bar, or in a windowless run a hidden holder (a menu bar costs a style
    // icon and a font lookup a picture nobody sees does not need).
    QWidget* MenuOwner(bool renew);
    void HandleKey(int key, unsigned modifiers);
    void HandleMouse(int kind, const MouseEvent& e);  // 0 down, 1 move, 2 up, 3 double
    void HandleWheel(const MouseEvent& e, int steps);
    QMouseEvent* MakeMouseEvent(MouseEvent event, bool down) const;
    void RecordPlacement();
    void ApplyPendingOuter();
    void TimerFired(int qtTimerId);
    void CloseRequested();
    void DestroyNow();
    void BuildMenu(const res::MenuResource& menu);
    QAction* FindAction(int command) const;
    QObject* KeyTarget() const;   // where typed keys go: the text client or the client area
    void Moved() { self->OnMoveOrResize(); }
    void FilesDropped(const std::vector<std::string>& paths) { self->OnFilesDropped(paths); }
};

namespace qt {
// True while some window's long work polls the keyboard: windows then take
// no commands, mouse actions, timer ticks or close requests.
bool AnyWindowPolling();
}  // namespace qt

}  // namespace zv::platform
