/*
 * Holds a graph window's notebook in a text window whose title follows the host's document name.
 * Setting or clearing the text also renews the title. Closing only hides the window and marks the
 * document changed.
 */
#include "text/windows/TNoteWin.h"

#include "resources/Resources.h"
#include "text/windows/TextWindowHost.h"

namespace zv {

namespace {
constexpr int kNotebookWord = 93;  // "cuaderno"
}

TNoteWin::TNoteWin(platform::Window* parent, TextWindowHost& host, int fontRole)
    : TTextWin(parent, "title", res::String(kNotebookWord) + ".txt", "", fontRole, "NOTEMENU"), host_(host) {}

void TNoteWin::RefreshTitle() {
    SetTitleText(res::String(kNotebookWord) + " [" + host_.HostDocumentName() + "]");
}

void TNoteWin::Clear() { SetNoteText({}); }

void TNoteWin::SetNoteText(const std::string& text) {
    SetText(text);
    RefreshTitle();
}

// When a text client exists, it answers for both the text and the modified flag. Without one, the
// window's text is used and the note never counts as modified.
std::string TNoteWin::NoteText() const { return HasTextClient() ? ClientText() : Text(); }

bool TNoteWin::NoteModified() const { return HasTextClient() && ClientTextModified(); }

void TNoteWin::NoteSaved() {
    TakeControlText();
    if (HasTextClient()) SetClientTextModified(false);
    RefreshTitle();
}

void TNoteWin::CloseCommand() {
    // The text stays in the hidden window.
    HideWindow();
    host_.HostDocumentChanged();
}

}  // namespace zv
