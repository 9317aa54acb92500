/*
 * Implements top-level windows on Qt. Each Window's Impl holds a frame widget with a client widget
 * in its centre, a backing image the client area is painted into, and its timers, properties and
 * owned windows. Create builds the widgets lazily, and most operations create the window first.
 * Painting goes through PaintInto, which sizes the backing image to the client at a whole-number
 * scale and calls OnPaint only when a paint is due. DestroyNow destroys owned windows first, calls
 * OnDestroy, detaches and schedules deletion of the widgets, and then deletes the Window itself
 * from the event loop.
 */
#include "platform/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/Application.h"
#include "platform/CommandTable.h"
#include "platform/TestScript.h"
#include "platform/qt/ImageImpl.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/PictureMemory.h"
#include "platform/qt/Text.h"
#include "platform/qt/WindowImpl.h"

namespace zv::platform {

namespace qt {
// Depth of nested polling loops. While it is above zero, close requests and timer ticks are
// dropped.
int g_pollDepth = 0;
bool AnyWindowPolling() { return g_pollDepth > 0; }
// The main window ends the event loop when it goes.
void MainWindowDestroyed(Window* window);
}  // namespace qt

// ---------------------------------------------------------------- metrics

Size ScreenSize() {
    // A script's screen size wins only when its width is positive. Without a primary screen, 1024
    // x 768 is assumed.
    if (TestScript* s = TestScript::Current(); s && s->ScreenWidth() > 0) return {s->ScreenWidth(), s->ScreenHeight()};
    EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {1024, 768};
    return {screen->size().width(), screen->size().height()};
}

// A windowless run places its windows nowhere: typical heights do, without
// asking the style and the menu font.
int CaptionHeight() {
    if (IsWindowless()) return 24;
    EnsureApplication();
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

int MenuHeight() {
    if (IsWindowless()) return 22;
    EnsureApplication();
    // Measured once per process with a throwaway menu bar holding one menu. The result is at least
    // the font's line height plus 4.
    static int height = [] {
        QMenuBar bar;
        bar.addMenu("&X");
        return std::max(bar.sizeHint().height(), bar.fontMetrics().height() + 4);
    }();
    return height;
}

// ---------------------------------------------------------------- life cycle

Window::Window(Window* owner, const std::string& caption) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->owner = owner;
    impl_->caption = caption;
    // Registering with the owner lets the owner's CanClose and destruction reach this window.
    if (owner) owner->impl_->owned.push_back(this);
}

Window::~Window() {
    // Owned windows are detached through a copy of the list, so none keeps a pointer to this
    // window after it is freed.
    for (Window* w : std::vector<Window*>(impl_->owned)) w->impl_->owner = nullptr;
    if (impl_->owner) {
        auto& list = impl_->owner->impl_->owned;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // A frame still alive is cut off from the Impl and deleted at once; the client goes with it as
    // its child.
    if (impl_->frame) {
        impl_->frame->impl = nullptr;
        impl_->client->impl = nullptr;
        delete impl_->frame.data();
    }
}

bool Window::Create() {
    // A second call does nothing and reports success. An owned window gets its owner's frame as
    // parent widget.
    if (impl_->created) return true;
    EnsureApplication();
    QWidget* parent = impl_->owner ? impl_->owner->impl_->frame.data() : nullptr;
    impl_->frame = new qt::FrameWidget(impl_.get(), parent);
    impl_->client = new qt::ClientWidget(impl_.get(), impl_->frame);
    impl_->frame->setCentralWidget(impl_->client);
    impl_->frame->setFocusProxy(impl_->client);
    impl_->frame->setWindowTitle(qt::ToQ(impl_->caption));
    impl_->frame->setAcceptDrops(impl_->acceptFiles);
    impl_->native.widget = impl_->frame.data();
    // A menu given before creation is built now.
    if (impl_->pendingMenu) {
        impl_->BuildMenu(*impl_->pendingMenu);
        impl_->pendingMenu.reset();
    }
    impl_->created = true;
    // The layout is settled so the client has its size before SetupWindow runs.
    impl_->SettleClientSize();
    SetupWindow();
    return true;
}

bool Window::IsCreated() const { return impl_->created && !impl_->destroyed; }

void Window::Show() {
    if (!Create()) return;
    impl_->frame->show();
    // The frame is shown first so the window manager can report frame edges before a deferred
    // outer placement is applied.
    impl_->ApplyPendingOuter();
    impl_->client->setFocus();
}

void Window::Hide() {
    if (impl_->frame) impl_->frame->hide();
}

bool Window::IsVisible() const { return impl_->frame && impl_->frame->isVisible(); }

bool Window::CloseWindow() {
    // Closing an already destroyed window counts as closed. If CanClose refuses, nothing is
    // destroyed.
    if (impl_->destroyed) return true;
    if (!CanClose()) return false;
    Destroy();
    return true;
}

void Window::Destroy() { impl_->DestroyNow(); }

Window* Window::Owner() const { return impl_->owner; }
std::vector<Window*> Window::OwnedWindows() const { return impl_->owned; }

bool Window::CanClose() {
    // Asks every owned window that is still alive, recursively, through a copy of the list; any
    // refusal vetoes the close.
    for (Window* w : std::vector<Window*>(impl_->owned)) {
        if (!w->impl_->destroyed && !w->CanClose()) return false;
    }
    return true;
}

const CommandTable& Window::ClassCommands() {
    static const LayerCommands<Window> table("Window", nullptr, {
        {kExitCommand, [](Window& w, int) { w.CloseWindow(); }},
    });
    return table;
}

const CommandTable& Window::Commands() const { return ClassCommands(); }

void Window::Impl::CloseRequested() {
    // A close request arriving while any window polls is dropped, not deferred.
    if (qt::AnyWindowPolling()) return;
    self->CloseWindow();
}

void Window::Impl::DestroyNow() {
    // The guard makes re-entry from OnDestroy or from owned windows harmless. The order is: quit
    // the mouse loop, destroy owned windows, kill timers, run OnDestroy while the widgets still
    // exist, then detach the widgets and delete them later.
    if (destroyed) return;
    destroyed = true;
    if (mouseLoop) mouseLoop->quit();
    for (Window* w : std::vector<Window*>(owned)) w->impl_->DestroyNow();
    if (frame) {
        for (auto& [id, qtId] : timers) frame->killTimer(qtId);
    }
    timers.clear();
    if (created) self->OnDestroy();
    if (frame) {
        // The owner of a window closed by itself becomes the active window.
        if (owner && owner->impl_->frame && frame->isActiveWindow()) owner->impl_->frame->activateWindow();
        frame->hide();
        frame->impl = nullptr;
        client->impl = nullptr;
        frame->deleteLater();
    }
    if (owner) {
        auto& list = owner->impl_->owned;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
        owner = nullptr;
    }
    Window* doomed = self;
    qt::MainWindowDestroyed(doomed);
    // The Window is deleted from the event loop after this call returns, so callers up the stack
    // can still use it. A window that was never created is not deleted here.
    if (created) QTimer::singleShot(0, qApp, [doomed] { delete doomed; });
}

// ---------------------------------------------------------------- caption and placement

void Window::SetCaption(const std::string& caption) {
    impl_->caption = caption;
    if (impl_->frame) impl_->frame->setWindowTitle(qt::ToQ(caption));
}

std::string Window::Caption() const { return impl_->caption; }

Placement Window::NormalPlacement() const {
    // The maximised flag is always current. The rectangle is read live only in the normal state;
    // otherwise the last recorded normal rectangle is kept.
    Placement p = impl_->normal;
    p.maximised = IsMaximised();
    if (impl_->frame && !IsMaximised() && !IsMinimised()) {
        QRect r = impl_->frame->frameGeometry();
        p.x = r.x();
        p.y = r.y();
        p.width = r.width();
        p.height = r.height();
    }
    return p;
}

void Window::SetPlacement(const Placement& placement) {
    if (!Create()) return;
    // The window is restored first so the move applies to the normal geometry, and maximising
    // comes last.
    if (IsMaximised() || IsMinimised()) impl_->frame->showNormal();
    MoveWindow(placement.x, placement.y, placement.width, placement.height);
    // A stored placement is the frame's: before the frame has its edges the
    // size went to the client for now, and the frame takes it once they are known.
    QWidget* f = impl_->frame;
    // Equal frame and widget sizes mean the frame edges are not known yet.
    if (f->frameGeometry().size() == f->geometry().size())
        impl_->pendingOuter = Placement{placement.x, placement.y, placement.width, placement.height, false};
    if (placement.maximised) Maximise();
}

void Window::Impl::ApplyPendingOuter() {
    // Applies only once the frame has edges and is in the normal state. The pending placement is
    // cleared before the move.
    if (!pendingOuter || !frame || frame->frameGeometry().size() == frame->geometry().size()) return;
    if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const Placement p = *pendingOuter;
    pendingOuter.reset();
    self->MoveWindow(p.x, p.y, p.width, p.height);
}

void Window::MoveWindow(int x, int y, int width, int height) {
    if (!Create()) return;
    QWidget* f = impl_->frame;
    // Frame edges are subtracted. With a 1000 x 700 target and 8 x 31 pixels of frame, the widget
    // becomes 992 x 669. Before the edges are known the extras are 0.
    int extraW = f->frameGeometry().width() - f->geometry().width();
    int extraH = f->frameGeometry().height() - f->geometry().height();
    // An explicit move supersedes any deferred placement.
    impl_->pendingOuter.reset();
    f->move(x, y);
    f->resize(std::max(1, width - extraW), std::max(1, height - extraH));
    impl_->normal = {x, y, width, height, false};
    impl_->SettleClientSize();
}

void Window::Impl::RecordPlacement() {
    if (!frame) return;
    Qt::WindowStates s = frame->windowState();
    // Only the normal state is recorded, so NormalPlacement keeps the last normal rectangle while
    // the window is maximised or minimised.
    if (s & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    QRect r = frame->frameGeometry();
    if (pendingOuter && r.size() != frame->geometry().size()) {
        // The edges are known now (a window manager gives them after the
        // window is shown): the frame takes the stored size, outside this event.
        qt::FrameWidget* f = frame;
        // The queued lambda checks f->impl, which is null once the window has been destroyed.
        QMetaObject::invokeMethod(
            f, [f] { if (f->impl) f->impl->ApplyPendingOuter(); }, Qt::QueuedConnection);
    }
    normal = {r.x(), r.y(), r.width(), r.height(), false};
}

void Window::Maximise() {
    if (!Create()) return;
    impl_->frame->showMaximized();
    impl_->SettleClientSize();
}

void Window::Minimise() {
    if (!Create()) return;
    impl_->frame->showMinimized();
}

void Window::Restore() {
    if (!Create()) return;
    impl_->frame->showNormal();
    impl_->SettleClientSize();
}

bool Window::IsMaximised() const { return impl_->frame && (impl_->frame->windowState() & Qt::WindowMaximized); }
bool Window::IsMinimised() const { return impl_->frame && (impl_->frame->windowState() & Qt::WindowMinimized); }

void Window::BringToFront() {
    if (!impl_->frame) return;
    if (IsMinimised()) impl_->frame->showNormal();
    // raise is skipped on the offscreen platform; activation still happens.
    if (QGuiApplication::platformName() != "offscreen") impl_->frame->raise();
    impl_->frame->activateWindow();
}

bool Window::IsActive() const { return impl_->frame && impl_->frame->isActiveWindow(); }

Rect Window::WindowRect() const {
    // Before creation the stored normal placement gives the rectangle, as left, top, right,
    // bottom.
    if (!impl_->frame) return {impl_->normal.x, impl_->normal.y, impl_->normal.x + impl_->normal.width,
                               impl_->normal.y + impl_->normal.height};
    QRect r = impl_->frame->frameGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Size Window::ClientSize() const {
    // The size is zero before creation.
    if (!impl_->client) return {};
    return {impl_->client->width(), impl_->client->height()};
}

TopLevel::Native* Window::NativeHandle() const { return impl_->frame ? &impl_->native : nullptr; }

// ---------------------------------------------------------------- client area

void Window::SetBackground(ColorRef color) {
    impl_->background = color;
    Invalidate();
}

ColorRef Window::Background() const { return impl_->background; }

void Window::Invalidate() {
    // paintDue makes the next PaintInto call OnPaint; update only schedules a repaint of the
    // client.
    impl_->paintDue = true;
    if (impl_->client) impl_->client->update();
}

void Window::UpdateWindow() {
    // Paints now if a paint is due, then schedules the copy to the screen.
    impl_->PaintInto();
    if (impl_->client) impl_->client->update();
}

const Image& Window::ClientImage() const { return impl_->backing; }

std::unique_ptr<DC> Window::ClientDC() {
    // The returned DC draws on the backing image outside OnPaint; update makes the result show.
    impl_->EnsureBackingSize();
    if (impl_->client) impl_->client->update();
    return std::make_unique<DC>(impl_->backing);
}

void Window::Impl::SettleClientSize() {
    if (!client) return;
    if (frame) {
        if (QLayout* l = frame->layout()) l->activate();
    }
    // A backing image of the wrong size only marks a paint as due. EnsureBackingSize does the
    // reallocation.
    if (!BackingFits()) paintDue = true;
}

bool Window::Impl::BackingFits() const {
    // A zero-sized client counts as 1 x 1.
    const QSize s = client->size().expandedTo(QSize(1, 1));
    const int scale = BackingScale();
    return backing.Width() == s.width() * scale && backing.Height() == s.height() * scale && backing.Scale() == scale;
}

// On a screen of device pixel ratio r the client area is drawn at r times its
// pixels (a whole factor, rounded up; the screen scales a fractional one down
// smoothly), so curves and text come out sharp.
int Window::Impl::BackingScale() const {
    // Subtracting 0.01 absorbs rounding noise: a ratio of 1.0 gives 1, 1.25 gives 2, and 2.0 gives
    // 2.
    return std::max(1, static_cast<int>(std::ceil(client->devicePixelRatioF() - 0.01)));
}

// The picture is made when something draws on it, not at every move or
// resize: a window sized in steps allocates it once.
void Window::Impl::EnsureBackingSize(bool clear) {
    SettleClientSize();
    if (!client || BackingFits()) return;
    const QSize s = client->size().expandedTo(QSize(1, 1));
    const int scale = BackingScale();
    // Released first: the old and the new picture are never held together.
    backing = Image();
    // With clear set, the image starts filled with the background colour.
    if (clear) {
        backing.Create(s.width() * scale, s.height() * scale, background);
    } else {
        // Memory that is never written costs nothing; the paint clears it or
        // replaces it by a copy of the window's own picture.
        backing.impl().image = qt::NewRgb32Picture(s.width() * scale, s.height() * scale);
    }
    // The scale is stored so BackingFits matches next time. paintDue makes sure the new image is
    // painted.
    backing.SetScale(scale);
    paintDue = true;
}

void Window::Impl::PaintInto() {
    // Nothing is painted before creation or after destruction. A reallocation sets paintDue, so a
    // new image always reaches OnPaint.
    if (!created || destroyed) return;
    EnsureBackingSize(false);
    if (!paintDue) return;
    // The flag is cleared before OnPaint, so an Invalidate from inside OnPaint asks for another
    // paint.
    paintDue = false;
    DC dc(backing, background);
    self->OnPaint(dc);
}

// ---------------------------------------------------------------- files, properties, timers

void Window::AcceptFiles(bool accept) {
    impl_->acceptFiles = accept;
    if (impl_->frame) impl_->frame->setAcceptDrops(accept);
}

bool Window::AcceptsFiles() const { return impl_->acceptFiles; }

void Window::SetProperty(const std::string& name, int value) { impl_->properties[name] = value; }

std::optional<int> Window::Property(const std::string& name) const {
    auto it = impl_->properties.find(name);
    if (it == impl_->properties.end()) return std::nullopt;
    return it->second;
}

void Window::RemoveProperty(const std::string& name) { impl_->properties.erase(name); }

void Window::StartTimer(int id, int milliseconds) {
    if (!Create()) return;
    // Restarting an id kills its old Qt timer first. Intervals below 1 ms become 1 ms, and the map
    // links the window's id to Qt's.
    StopTimer(id);
    impl_->timers[id] = impl_->frame->startTimer(std::max(1, milliseconds));
}

void Window::StopTimer(int id) {
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end()) return;
    if (impl_->frame) impl_->frame->killTimer(it->second);
    impl_->timers.erase(it);
}

void Window::Impl::TimerFired(int qtTimerId) {
    // Ticks during polling are dropped, not queued. A Qt timer id that is not in the map is
    // ignored.
    if (qt::AnyWindowPolling()) return;
    for (auto& [id, qtId] : timers) {
        if (qtId == qtTimerId) {
            self->OnTimer(id);
            return;
        }
    }
}

}  // namespace zv::platform
