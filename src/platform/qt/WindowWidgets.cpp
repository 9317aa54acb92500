/*
 * Implements the Qt widgets of a Window: the frame and its client area. Each hands its events to
 * the Window::Impl it holds, after turning Qt's mouse, wheel and key events into the program's
 * MouseEvent, key codes and modifier bits. Each does nothing when that pointer is null. The client
 * first lets the Impl redraw the backing image, unless some window is polling the keyboard, and
 * then draws that image scaled. The frame turns close requests, moves, resizes, timer ticks and
 * file drops into Impl calls.
 */
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QUrl>
#include <QWheelEvent>

#include "platform/qt/ImageImpl.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/Text.h"
#include "platform/qt/WindowImpl.h"

namespace zv::platform::qt {
namespace {

MouseButton ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

// The button field names the button that caused the event, and is None for a move. The state joins
// the modifier bits with the buttons still held.
MouseEvent ToMouseEvent(const QMouseEvent* e) {
    MouseEvent m;
    QPoint p = e->position().toPoint();
    m.pos = {p.x(), p.y()};
    m.button = ButtonOf(e->button());
    m.state = ProgramModifiers(e->modifiers());
    if (e->buttons() & Qt::LeftButton) m.state |= kLeftButton;
    if (e->buttons() & Qt::RightButton) m.state |= kRightButton;
    if (e->buttons() & Qt::MiddleButton) m.state |= kMiddleButton;
    return m;
}

}  // namespace

// Strong focus lets keys arrive after a click or Tab. Mouse tracking delivers moves with no button
// down. The opaque flag fits because the backing image covers the whole area.
ClientWidget::ClientWidget(Window::Impl* owner, QWidget* parent) : QWidget(parent), impl(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientWidget::paintEvent(QPaintEvent*) {
    if (!impl) return;
    // While a window polls, the last backing image is shown unchanged.
    if (!AnyWindowPolling()) impl->PaintInto();
    QPainter p(this);
    const Image& backing = impl->backing;
    const int scale = backing.Scale();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The backing image has scale pixels per unit, so it is drawn into a rectangle that many times
    // smaller. A 2000x1400 image at scale 2 fills 1000x700 with smoothing.
    p.drawImage(QRect(0, 0, backing.Width() / scale, backing.Height() / scale), backing.impl().image);
}

void ClientWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!impl) return;
    // A resize always asks for a new paint; a text client is kept filling the area.
    impl->paintDue = true;
    if (impl->editor) impl->editor->setGeometry(rect());
}

void ClientWidget::mousePressEvent(QMouseEvent* e) {
    if (impl) impl->HandleMouse(0, ToMouseEvent(e));
}
void ClientWidget::mouseMoveEvent(QMouseEvent* e) {
    if (impl) impl->HandleMouse(1, ToMouseEvent(e));
}
void ClientWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (impl) impl->HandleMouse(2, ToMouseEvent(e));
}
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (impl) impl->HandleMouse(3, ToMouseEvent(e));
}

void ClientWidget::wheelEvent(QWheelEvent* e) {
    if (!impl) return;
    // A notch is 120 eighths of a degree; fine-grained wheels add up to one.
    impl->wheelEighths += e->angleDelta().y();
    const int steps = impl->wheelEighths / 120;
    if (steps == 0) return;
    impl->wheelEighths -= steps * 120;
    MouseEvent m;
    const QPoint p = e->position().toPoint();
    m.pos = {p.x(), p.y()};
    m.state = ProgramModifiers(e->modifiers());
    impl->HandleWheel(m, steps);
}

void ClientWidget::keyPressEvent(QKeyEvent* e) {
    int key = ProgramKey(e->key());
    // Keys with no program code fall back to Qt's default handling.
    if (!impl || key == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    impl->HandleKey(key, ProgramModifiers(e->modifiers()));
}

bool ClientWidget::event(QEvent* e) {
    // Tab belongs to the window's keys, not to focus moving.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

FrameWidget::FrameWidget(Window::Impl* owner, QWidget* parent) : QMainWindow(parent, Qt::Window), impl(owner) {}

void FrameWidget::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps Qt from closing the frame; CloseRequested decides what happens.
    e->ignore();
    if (impl) impl->CloseRequested();
}

void FrameWidget::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (impl) {
        // The placement is stored before the program hears of the move.
        impl->RecordPlacement();
        impl->Moved();
    }
}

void FrameWidget::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (impl) {
        // A resize is handled exactly as a move: placement first, then the program's
        // move-or-resize call.
        impl->RecordPlacement();
        impl->Moved();
    }
}

void FrameWidget::timerEvent(QTimerEvent* e) {
    if (impl) impl->TimerFired(e->timerId());
}

void FrameWidget::dragEnterEvent(QDragEnterEvent* e) {
    // A drag is accepted only when the window takes files and carries URLs, so other drags are
    // refused.
    if (impl && impl->acceptFiles && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void FrameWidget::dropEvent(QDropEvent* e) {
    if (!impl || !impl->acceptFiles) return;
    std::vector<std::string> paths;
    // Only local files are passed on, converted to Windows-1252 paths. The drop is accepted even
    // when none remain, but the program is called only when some do.
    for (const QUrl& url : e->mimeData()->urls()) {
        if (url.isLocalFile()) paths.push_back(FromQ(url.toLocalFile()));
    }
    e->acceptProposedAction();
    if (!paths.empty()) impl->FilesDropped(paths);
}

void FrameWidget::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the frame rather than the client are translated the same way.
    int key = ProgramKey(e->key());
    if (!impl || key == 0) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    impl->HandleKey(key, ProgramModifiers(e->modifiers()));
}

}  // namespace zv::platform::qt
