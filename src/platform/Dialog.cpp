/*
 * Runs the modal and modeless life cycle of a Dialog over a Qt dialog widget, and the platform
 * message box. Execute and Create build the widget through Impl::Build, call SetupWindow and then
 * pick the opening focus. Every button press, whether from a click, a key, PostButton or a test
 * script, goes through Impl::Press, which calls OnButton and then Impl::Finish. Finish records the
 * end code and either ends the modal loop or hides a modeless widget. The widget keeps a pointer
 * back to the Impl, which Destroy and the destructor clear before the widget goes.
 */
#include "platform/Dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/TestScript.h"
#include "platform/Window.h"
#include "platform/qt/DialogImpl.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace qt {

DialogWidget::DialogWidget(Dialog::Impl* owner, QWidget* parent) : QDialog(parent), impl(owner) {}

void DialogWidget::keyPressEvent(QKeyEvent* e) {
    // After Destroy or destruction the back pointer is null, so keys get only QDialog's own
    // handling.
    if (!impl) return QDialog::keyPressEvent(e);
    switch (e->key()) {
        case Qt::Key_Escape:
            // Escape becomes a press of 2, the cancel command, so OnButton decides instead of
            // QDialog closing itself.
            impl->Press(2);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter in a multi-line edit is a new line, elsewhere it presses the default button.
            QWidget* f = focusWidget();
            // The break hands Enter to QDialog's own handling instead of pressing a button.
            if (f && f->inherits("QPlainTextEdit")) break;
            // A focused push button is clicked itself, so Enter presses the button that has the
            // focus rather than the default one.
            if (auto* b = qobject_cast<QAbstractButton*>(f); b && f->inherits("QPushButton")) {
                b->click();
                return;
            }
            impl->Press(impl->DefaultButton());
            return;
        }
        default:
            break;
    }
    QDialog::keyPressEvent(e);
}

void DialogWidget::closeEvent(QCloseEvent* e) {
    // The close is refused here; the cancel press ends the dialog through Finish only if OnButton
    // agrees.
    e->ignore();
    if (impl) impl->Press(2);
}

// QDialog's own reject goes through the same cancel press instead of closing the widget directly.
void DialogWidget::reject() {
    if (impl) impl->Press(2);
}

}  // namespace qt

namespace {

// For these templates a scripted run also accepts a generic message step when no step names the
// dialog.
bool IsMessageTemplate(const std::string& name) {
    return name == "OKMBOX" || name == "YNMBOX" || name == "YNCMBOX";
}

// Without resources, or for an unknown name, the template carries only the name and has no
// controls.
res::DialogTemplate LookUp(std::string_view name) {
#ifdef ZV_HAVE_RESOURCES
    if (const res::DialogTemplate* t = res::FindDialog(name)) return *t;
#endif
    res::DialogTemplate t;
    t.name = std::string(name);
    return t;
}

}  // namespace

Dialog::Dialog(TopLevel* owner, std::string_view templateName) : Dialog(owner, LookUp(templateName)) {}

Dialog::Dialog(TopLevel* owner, const res::DialogTemplate& dialogTemplate) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->owner = owner;
    impl_->tmpl = dialogTemplate;
}

Dialog::~Dialog() {
    // Clearing the back pointer first keeps events that reach the widget from calling into a
    // dialog being destroyed.
    if (impl_->widget) {
        impl_->widget->impl = nullptr;
        delete impl_->widget.data();
    }
}

const std::string& Dialog::TemplateName() const { return impl_->tmpl.name; }
TopLevel* Dialog::Owner() const { return impl_->owner; }

int Dialog::Execute() {
    // A widget left by an earlier Create is destroyed, so every run builds fresh controls.
    if (impl_->widget) Destroy();
    if (!impl_->Build()) return 2;
    impl_->modal = true;
    impl_->ended = false;
    // Code 2 is what the run returns if it ends without a press that names another code.
    impl_->endCode = 2;
    SetupWindow();
    // Focus is chosen after SetupWindow, so a control it focused with SetFocus wins.
    impl_->FocusOpeningControl();
    int code;
    if (TestScript::Current()) {
        impl_->scripted = true;
        code = impl_->RunScripted();
        impl_->scripted = false;
    } else {
        impl_->widget->setModal(true);
        // An EndDialog inside SetupWindow already set ended, so the loop is skipped and that code
        // returned.
        if (!impl_->ended) impl_->widget->exec();
        code = impl_->endCode;
    }
    impl_->modal = false;
    // The controls go here, so results must be read in OnButton or OnDestroy: afterwards every
    // accessor finds no control.
    Destroy();
    return code;
}

bool Dialog::Create() {
    if (impl_->widget) return true;
    if (!impl_->Build()) return false;
    // Not modal, so Finish hides the widget instead of ending a loop.
    impl_->modal = false;
    SetupWindow();
    impl_->FocusOpeningControl();
    return true;
}

void Dialog::Destroy() {
    if (!impl_->widget) return;
    OnDestroy();
    impl_->widget->impl = nullptr;
    impl_->widget->hide();
    // deleteLater rather than delete, since Destroy can run inside the widget's own signal
    // handlers, such as a button click through OnButton.
    impl_->widget->deleteLater();
    impl_->widget = nullptr;
    impl_->controls.clear();
    impl_->kinds.clear();
}

bool Dialog::IsCreated() const { return impl_->widget != nullptr; }

void Dialog::Show() {
    if (!Create()) return;
    impl_->widget->show();
    if (QGuiApplication::platformName() != "offscreen") impl_->widget->raise();
}

void Dialog::Hide() {
    if (impl_->widget) impl_->widget->hide();
}

bool Dialog::IsVisible() const { return impl_->widget && impl_->widget->isVisible(); }
bool Dialog::IsModal() const { return impl_->modal; }

void Dialog::EndDialog(int code) {
    // Inside OnButton the code is only stored; Press applies it once OnButton returns, and it
    // overrides OnButton's result.
    if (impl_->buttonDepth > 0) {
        impl_->requestedEnd = code;
        return;
    }
    impl_->Finish(code);
}

void Dialog::PressButton(int id) { impl_->Press(id); }

void Dialog::PostButton(int id) {
    if (!impl_->widget) return;
    // The widget is the call's context object, so Qt drops the queued press if the widget is
    // deleted before it is delivered.
    QMetaObject::invokeMethod(impl_->widget, [impl = impl_.get(), id] { impl->Press(id); }, Qt::QueuedConnection);
}

void Dialog::SendKey(int key, unsigned modifiers) {
    if (!impl_->widget) return;
    QKeyEvent e(QEvent::KeyPress, qt::QtKey(key), qt::QtModifiers(modifiers));
    // Sent to the focused control, else to the dialog, so the key takes the same path as a typed
    // one.
    QWidget* target = impl_->widget->focusWidget() ? impl_->widget->focusWidget() : impl_->widget.data();
    QCoreApplication::sendEvent(target, &e);
}

void Dialog::Impl::Press(int id) {
    // Example: OnButton(5) calls EndDialog(1) and returns false, so Finish(1); it returns true
    // without EndDialog, so Finish(5).
    ++buttonDepth;
    requestedEnd.reset();
    bool end = self->OnButton(id);
    --buttonDepth;
    if (requestedEnd) Finish(*requestedEnd);
    else if (end) Finish(id);
}

void Dialog::Impl::Finish(int code) {
    // ended is set even without a widget, so RunScripted and Execute both see the end.
    endCode = code;
    ended = true;
    if (!widget) return;
    if (modal) {
        // A scripted run has no exec loop to end; RunScripted's loop watches ended instead.
        if (!scripted) widget->done(code);
    } else {
        widget->hide();
    }
}

// The first default button in template order, else 1.
int Dialog::Impl::DefaultButton() const {
    for (const res::ControlTemplate& c : tmpl.controls) {
        if (c.kind == res::ControlTemplate::Kind::DefaultButton) return c.id;
    }
    return 1;
}

int Dialog::Impl::RunScripted() {
    TestScript& script = *TestScript::Current();
    const std::string& name = tmpl.name;
    script.RecordDialogRun(name);
    bool message = IsMessageTemplate(name);
    while (!ended) {
        TestScript::Step step;
        // Steps named for this dialog come first; when none is left, the run is recorded as
        // unexpected and cancelled with 2.
        bool got = script.TakeDialogStep(name, step) || (message && script.TakeMessageStep(step));
        if (!got) {
            script.RecordUnexpected(name);
            Finish(2);
            break;
        }
        int button;
        if (step.kind == TestScript::StepKind::MessageBox) {
            button = step.answer;
            // A message answer is pressed as given, except that 6 and 7 go to controls 88 and 89
            // where the template has them.
            if (button == 6 && controls.contains(88)) button = 88;
            if (button == 7 && controls.contains(89)) button = 89;
        } else {
            button = step.dialogStep(*self);
        }
        // For a message step the recorded answer is the script's own answer, not the redirected
        // button.
        if (message) script.RecordMessage({name, self->Caption(), self->Text(231), step.kind == TestScript::StepKind::MessageBox ? step.answer : button});
        Press(button);
    }
    return endCode;
}

// ---------------------------------------------------------------- place and size

void Dialog::SetCaption(const std::string& caption) {
    impl_->tmpl.caption = caption;
    if (impl_->widget) impl_->widget->setWindowTitle(qt::ToQ(caption));
}

std::string Dialog::Caption() const { return impl_->tmpl.caption; }

void Dialog::MoveTo(int x, int y) {
    if (impl_->widget) impl_->widget->move(x, y);
}

Rect Dialog::WindowRect() const {
    if (!impl_->widget) return {};
    QRect r = impl_->widget->frameGeometry();
    // Right and bottom lie one past the frame: a frame at x 100 and 300 wide gives right 400.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Size Dialog::GetSize() const {
    Rect r = WindowRect();
    return {r.Width(), r.Height()};
}

Rect Dialog::OwnerRect() const {
    if (impl_->owner) return impl_->owner->WindowRect();
    Size s = ScreenSize();
    return {0, 0, s.width, s.height};
}

TopLevel::Native* Dialog::NativeHandle() const {
    // Refreshed on each call, so the handle follows the current widget.
    impl_->native.widget = impl_->widget.data();
    return impl_->widget ? &impl_->native : nullptr;
}

// ---------------------------------------------------------------- the platform's message box

int MessageBox(TopLevel* owner, const std::string& caption, const std::string& text) {
    // A scripted run records the caption, text and answer but returns 1 whatever the answer is.
    if (TestScript* script = TestScript::Current()) {
        TestScript::Step step;
        if (!script->TakeMessageStep(step)) {
            script->RecordUnexpected("MessageBox");
            script->RecordMessage({"MessageBox", caption, text, 1});
            return 1;
        }
        script->RecordMessage({"MessageBox", caption, text, step.answer});
        return 1;
    }
    QMessageBox box(QMessageBox::NoIcon, qt::ToQ(caption), qt::ToQ(text), QMessageBox::Ok, qt::WidgetOf(owner));
    box.exec();
    return 1;
}

}  // namespace zv::platform
