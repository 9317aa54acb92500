#pragma once
// The notebook of a graph window: a text saved with the window's document.
// It is made hidden with the window and closing it only hides it again.
#include <string>

#include "text/windows/TTextWin.h"

namespace zv {

class TextWindowHost;

class TNoteWin final : public TTextWin {
public:
    TNoteWin(platform::Window* parent, TextWindowHost& host, int fontRole);

    // Empty, shown and titled anew ("Nuevo" of the graph window).
    void Clear();
    // A document's notebook text: shown and titled anew.
    void SetNoteText(const std::string& text);
    // "cuaderno [document]".
    void RefreshTitle();
    // What the document stores: the control's text as it is now.
    std::string NoteText() const;
    bool NoteModified() const;
    // After the graph document was written.
    void NoteSaved();

protected:
    // The notebook goes with the graph document, which asks about changes.
    bool MayClose() override { return true; }
    void CloseCommand() override;

private:
    TextWindowHost& host_;
};

}  // namespace zv
