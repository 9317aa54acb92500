// The keyboard and mouse of a window: accelerators, the keyboard poll of long
// work, the drag loop and synthetic input.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <memory>
#include <tuple>

#include "platform/qt/KeyMap.h"
#include "platform/qt/WindowImpl.h"

namespace zv::platform {

namespace qt {
// Raised by PollKey around its event processing and lowered after it, so it counts the polls in
// progress across all windows.
extern int g_pollDepth;
}

namespace {
constexpr int kEscapeKey = 27;
}

// ---------------------------------------------------------------- keys, mouse, polling

void Window::Impl::HandleKey(int key, unsigned modifiers) {
    // A drag loop waits for the mouse: Escape cancels it, other keys wait too.
    if (mouseLoop) {
        // Escape queues a Cancel with an empty event and ends the nested loop, so NextMouseMessage
        // returns Cancel. Any other key returns here without reaching OnKeyDown, the poll queue or
        // an accelerator.
        if (key == kEscapeKey) {
            mouseQueue.emplace_back(MouseAction::Cancel, MouseEvent{});
            mouseLoop->quit();
        }
        return;
    }
    // A binding matches only the exact modifier set: Ctrl+S does not match Ctrl+Shift+S. The first
    // matching entry wins. During a poll it is reported as 'S' instead of running its command.
    for (const qt::KeyBinding& b : accelerators) {
        if (b.key == key && b.modifiers == modifiers) {
            if (polling) polledKeys.push_back('S');
            else DispatchCommand(b.command);
            return;
        }
    }
    if (polling) {
        polledKeys.push_back(key);
        return;
    }
    // Another window's poll is in progress, so this key is dropped rather than run inside that
    // long work.
    if (qt::AnyWindowPolling()) return;
    self->OnKeyDown(key, modifiers);
}

// `kind` is cast straight to MouseAction, so callers pass values in its declared order: Down = 0,
// Move = 1, Up = 2, DoubleClick = 3.
void Window::Impl::HandleMouse(int kind, const MouseEvent& e) {
    if (destroyed) return;
    if (mouseLoop) {
        mouseQueue.emplace_back(static_cast<MouseAction>(kind), e);
        mouseLoop->quit();
        return;
    }
    if (qt::AnyWindowPolling()) return;
    // The new message goes behind any left by a drag loop, and the oldest runs first. The loop
    // stops when a handler destroys the window or starts a drag loop. A handler that calls
    // NextMouseMessage while messages are still queued takes them directly, without waiting.
    mouseQueue.emplace_back(static_cast<MouseAction>(kind), e);
    // Messages a drag loop took from the toolkit but did not use come next, in order.
    while (!mouseQueue.empty() && !destroyed && !mouseLoop) {
        // Copied before popping, because the handler below may push onto or drain this same queue.
        auto [action, event] = mouseQueue.front();
        mouseQueue.pop_front();
        switch (action) {
            case MouseAction::Down: self->OnMouseDown(event); break;
            case MouseAction::Move: self->OnMouseMove(event); break;
            case MouseAction::Up: self->OnMouseUp(event); break;
            case MouseAction::DoubleClick: self->OnDoubleClick(event); break;
            case MouseAction::Cancel: break;
        }
    }
}

// Wheel turns are dropped, not queued, while a drag loop waits or any window polls.
void Window::Impl::HandleWheel(const MouseEvent& e, int steps) {
    if (destroyed || mouseLoop || qt::AnyWindowPolling()) return;
    self->OnMouseWheel(e, steps);
}

// The queue is refilled only when it is empty. One pass of sendPostedEvents and processEvents
// delivers PostKey events, then returns without blocking. So 0 means nothing arrived in that pass.
int Window::PollKey() {
    if (!impl_->created || impl_->destroyed) return 0;
    if (impl_->polledKeys.empty()) {
        bool wasPolling = impl_->polling;
        impl_->polling = true;
        ++qt::g_pollDepth;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        --qt::g_pollDepth;
        // Restoring the previous flag keeps an outer poll of this window active when polls nest.
        impl_->polling = wasPolling;
    }
    if (impl_->polledKeys.empty()) return 0;
    int key = impl_->polledKeys.front();
    impl_->polledKeys.pop_front();
    return key;
}

bool Window::IsPolling() const { return impl_->polling; }

namespace {
QKeyEvent MakeKeyEvent(int key, unsigned modifiers) {
    int qtKey = qt::QtKey(key);
    QString text;
    // Letters carry text: lowercase unless Shift is held. For example, 'A' (65) without Shift
    // becomes 65 + 32 = 'a'. Other keys carry no text.
    if (key >= 'A' && key <= 'Z') text = QChar((modifiers & kShift) ? key : key + 32);
    return QKeyEvent(QEvent::KeyPress, qtKey, qt::QtModifiers(modifiers), text);
}
}  // namespace

// Once a text editor exists it gets the keys, so synthetic typing reaches the edited text.
QObject* Window::Impl::KeyTarget() const {
    return editor ? static_cast<QObject*>(editor) : static_cast<QObject*>(client);
}

void Window::SendKey(int key, unsigned modifiers) {
    if (!Create()) return;
    QKeyEvent e = MakeKeyEvent(key, modifiers);
    QCoreApplication::sendEvent(impl_->KeyTarget(), &e);
}

void Window::PostKey(int key, unsigned modifiers) {
    if (!Create()) return;
    QKeyEvent e = MakeKeyEvent(key, modifiers);
    // postEvent takes ownership of the heap clone. The local event dies on return.
    QCoreApplication::postEvent(impl_->KeyTarget(), e.clone());
}

// A button of None makes a move whatever `down` says. The held set is then corrected as the
// toolkit reports it after the change. For example, releasing Left with state kLeftButton gives
// held = none. The caller owns the returned event.
QMouseEvent* Window::Impl::MakeMouseEvent(MouseEvent event, bool down) const {
    Qt::MouseButton b = event.button == MouseButton::Left    ? Qt::LeftButton
                        : event.button == MouseButton::Right ? Qt::RightButton
                        : event.button == MouseButton::Middle ? Qt::MiddleButton
                                                              : Qt::NoButton;
    Qt::MouseButtons held;
    if (event.state & kLeftButton) held |= Qt::LeftButton;
    if (event.state & kRightButton) held |= Qt::RightButton;
    if (event.state & kMiddleButton) held |= Qt::MiddleButton;
    QEvent::Type type = b == Qt::NoButton ? QEvent::MouseMove : down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    if (type == QEvent::MouseButtonPress) held |= b;
    if (type == QEvent::MouseButtonRelease) held &= ~Qt::MouseButtons(b);
    QPointF local(event.pos.x, event.pos.y);
    return new QMouseEvent(type, local, client->mapToGlobal(local), b, held, qt::QtModifiers(event.state));
}

void Window::SendMouse(MouseEvent event, bool down) {
    if (!Create()) return;
    // Freed right after the synchronous send.
    std::unique_ptr<QMouseEvent> e(impl_->MakeMouseEvent(event, down));
    QCoreApplication::sendEvent(impl_->client, e.get());
}

void Window::PostMouse(MouseEvent event, bool down) {
    if (!Create()) return;
    QCoreApplication::postEvent(impl_->client, impl_->MakeMouseEvent(event, down));
}

bool Window::NextMouseMessage(MouseAction& action, MouseEvent& event) {
    // Drag loops do not nest: a second call while one waits returns false at once.
    if (!impl_->created || impl_->destroyed || impl_->mouseLoop) return false;
    if (impl_->mouseQueue.empty()) {
        QEventLoop loop;
        impl_->mouseLoop = &loop;
        loop.exec();
        // Cleared before the queue is read, so later messages go through normal dispatch in
        // HandleMouse.
        impl_->mouseLoop = nullptr;
    }
    if (impl_->mouseQueue.empty()) return false;
    std::tie(action, event) = impl_->mouseQueue.front();
    impl_->mouseQueue.pop_front();
    return true;
}

void Window::SetClientCursor(CursorShape shape) {
    impl_->cursor = shape;
    if (!impl_->client) return;
    // Indexed by the enum's value, so this order must follow the order in which CursorShape
    // declares its members.
    static constexpr Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::SizeAllCursor,
                                                  Qt::PointingHandCursor, Qt::IBeamCursor};
    impl_->client->setCursor(kShapes[static_cast<int>(shape)]);
}

CursorShape Window::ClientCursor() const { return impl_->cursor; }

void Window::SendWheel(MouseEvent event, int steps) {
    if (!Create()) return;
    const QPointF local(event.pos.x, event.pos.y);
    // Each notch is 120 units of angle delta, so steps = 2 gives a vertical delta of 240.
    QWheelEvent e(local, impl_->client->mapToGlobal(local), QPoint(), QPoint(0, steps * 120), Qt::NoButton,
                  qt::QtModifiers(event.state), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(impl_->client, &e);
}

void Window::SendDoubleClick(MouseEvent event) {
    if (!Create()) return;
    // Only Right is kept; Middle and None both become Left.
    Qt::MouseButton b = event.button == MouseButton::Right ? Qt::RightButton : Qt::LeftButton;
    QPointF local(event.pos.x, event.pos.y);
    QMouseEvent e(QEvent::MouseButtonDblClick, local, impl_->client->mapToGlobal(local), b, b,
                  qt::QtModifiers(event.state));
    QCoreApplication::sendEvent(impl_->client, &e);
}

void Window::DropFiles(const std::vector<std::string>& paths) {
    // Called directly without Create(). Ignored unless AcceptFiles(true) was set and the window
    // still exists.
    if (impl_->acceptFiles && !impl_->destroyed) OnFilesDropped(paths);
}

}  // namespace zv::platform
