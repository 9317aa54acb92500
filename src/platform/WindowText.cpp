// The text client of a window: a multi-line editor filling the client area.
#include <algorithm>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "platform/Clipboard.h"
#include "platform/qt/FontMap.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/Text.h"
#include "platform/qt/WindowImpl.h"

namespace zv::platform {
namespace {

// Accelerator keys go to the window before the editor sees them.
class EditorKeys : public QObject {
public:
    // Holds the window's state without owning it; being parented to the editor, the filter is
    // deleted along with the editor.
    EditorKeys(Window::Impl* impl, QObject* parent) : QObject(parent), impl_(impl) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Works only while the window has a frame. ShortcutOverride comes before the KeyPress for
        // the same key, so a bound key is claimed on the first event and handled on the second.
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) && impl_->frame) {
            auto* k = static_cast<QKeyEvent*>(e);
            int key = qt::ProgramKey(k->key());
            unsigned mods = qt::ProgramModifiers(k->modifiers());
            // Keys and modifiers are compared after mapping to the program's codes, and the
            // modifier set must be equal: a Ctrl+S binding does not fire for Ctrl+Shift+S.
            for (const qt::KeyBinding& b : impl_->accelerators) {
                if (b.key == key && b.modifiers == mods) {
                    if (e->type() == QEvent::ShortcutOverride) {
                        e->accept();  // keep it a key press for us
                        return true;
                    }
                    impl_->HandleKey(key, mods);
                    return true;
                }
            }
            // While polling, any other key with a program code is queued and eaten, so the editor
            // does not type it; keys that map to 0 still reach the editor.
            if (impl_->polling && e->type() == QEvent::KeyPress && key != 0) {
                impl_->polledKeys.push_back(key);
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    Window::Impl* impl_;
};

// Only CR LF pairs are folded to LF; a lone CR passes through unchanged.
QString ToEditor(const std::string& text) {
    QString s = qt::ToQ(text);
    s.replace("\r\n", "\n");
    return s;
}

// Editor positions count a line end as one character, the program's as two.
int ToProgramPos(const QString& text, int pos) {
    // Counts the LFs before the editor position and adds one per LF. Example: "ab\ncd" at editor
    // position 4, before d, has one LF before it, giving 5, which is d's index in "ab\r\ncd".
    int breaks = 0;
    for (int i = 0; i < pos && i < text.size(); ++i) breaks += text[i] == '\n';
    return pos + breaks;
}

// Walks the editor text counting 2 per LF until the program count reaches pos. Example: pos 5 on
// "ab\ncd" gives 1, 2, 4, 5 and stops at editor index 4. A position that falls between CR and LF
// lands just after the line end, and positions past the end clamp to the text length.
int ToEditorPos(const QString& text, int pos) {
    int program = 0;
    int i = 0;
    for (; i < text.size() && program < pos; ++i) program += text[i] == '\n' ? 2 : 1;
    return i;
}

}  // namespace

// Does nothing once an editor exists or if the window cannot be created. The editor is sized to
// the client area once, and the client hands its focus to it.
void Window::UseTextClient() {
    if (impl_->editor || !Create()) return;
    auto* editor = new QPlainTextEdit(impl_->client);
    editor->setGeometry(impl_->client->rect());
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor->installEventFilter(new EditorKeys(impl_.get(), editor));
    editor->show();
    impl_->client->setFocusProxy(editor);
    impl_->editor = editor;
}

bool Window::HasTextClient() const { return impl_->editor != nullptr; }

// The editor holds LF line ends; callers get CR LF, the same form SetClientText and ClientPaste
// take in.
std::string Window::ClientText() const {
    if (!impl_->editor) return {};
    QString s = impl_->editor->toPlainText();
    s.replace("\n", "\r\n");
    return qt::FromQ(s);
}

void Window::SetClientText(const std::string& text) {
    if (!impl_->editor) return;
    // The limit counts bytes of the program text, CR LF included, and is applied before the line
    // ends are converted; a negative limit leaves an empty text.
    std::string cut = text.substr(0, static_cast<size_t>(std::max(0, impl_->textLimit)));
    impl_->editor->setPlainText(ToEditor(cut));
    // Loading text is not a user edit, so the modified flag starts cleared after each set.
    impl_->editor->document()->setModified(false);
}

bool Window::ClientTextModified() const { return impl_->editor && impl_->editor->document()->isModified(); }

void Window::SetClientTextModified(bool modified) {
    if (impl_->editor) impl_->editor->document()->setModified(modified);
}

void Window::SetClientTextFont(const LogFont& font) {
    if (!impl_->editor) return;
    QFont f = qt::ToQFont(font);
    f.setStyleStrategy(QFont::PreferDefault);
    impl_->editor->setFont(f);
}

// Only stored; the current content is not cut, and the limit is used by the next SetClientText.
void Window::SetClientTextLimit(int maxChars) { impl_->textLimit = maxChars; }

void Window::SetClientReadOnly(bool readOnly) {
    if (impl_->editor) impl_->editor->setReadOnly(readOnly);
}

int Window::ClientSelectionStart() const {
    if (!impl_->editor) return 0;
    return ToProgramPos(impl_->editor->toPlainText(), impl_->editor->textCursor().selectionStart());
}

int Window::ClientSelectionEnd() const {
    if (!impl_->editor) return 0;
    return ToProgramPos(impl_->editor->toPlainText(), impl_->editor->textCursor().selectionEnd());
}

// The anchor goes to start and the cursor to end, so passing start greater than end gives a
// backward selection.
void Window::SetClientSelection(int start, int end) {
    if (!impl_->editor) return;
    QString text = impl_->editor->toPlainText();
    QTextCursor c = impl_->editor->textCursor();
    c.setPosition(ToEditorPos(text, start));
    c.setPosition(ToEditorPos(text, end), QTextCursor::KeepAnchor);
    impl_->editor->setTextCursor(c);
    // Scrolls so that the moved cursor, the end of the selection, is on screen.
    impl_->editor->ensureCursorVisible();
}

// With no selection the clipboard is left untouched; copied text gets CR LF line ends like
// ClientText.
void Window::ClientCopy() {
    if (!impl_->editor) return;
    QTextCursor c = impl_->editor->textCursor();
    if (!c.hasSelection()) return;
    QString s = c.selection().toPlainText();
    s.replace("\n", "\r\n");
    SetClipboardText(qt::FromQ(s));
}

// Read-only editors are never changed. Without a selection ClientCopy returns early and
// removeSelectedText removes nothing.
void Window::ClientCut() {
    if (!impl_->editor || impl_->editor->isReadOnly()) return;
    ClientCopy();
    impl_->editor->textCursor().removeSelectedText();
}

void Window::ClientPaste() {
    if (!impl_->editor || impl_->editor->isReadOnly() || !ClipboardHasText()) return;
    // insertText replaces any selection with the pasted text.
    impl_->editor->textCursor().insertText(ToEditor(ClipboardText()));
}

// Both the cursor and the scroll bar are reset, so the view shows the top even if the cursor move
// scrolled elsewhere.
void Window::ScrollClientToTop() {
    if (!impl_->editor) return;
    QTextCursor c = impl_->editor->textCursor();
    c.movePosition(QTextCursor::Start);
    impl_->editor->setTextCursor(c);
    impl_->editor->verticalScrollBar()->setValue(0);
}

void Window::ScrollClientToLine(int firstVisibleLine) {
    // The plain editor's vertical scroll bar counts lines.
    if (impl_->editor) impl_->editor->verticalScrollBar()->setValue(std::max(0, firstVisibleLine));
}

}  // namespace zv::platform
