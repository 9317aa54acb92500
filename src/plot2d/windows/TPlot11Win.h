#pragma once
// The inventory and document layer: the inventory dialog, reading and
// writing plot documents, lists and time windows.
#include "plot2d/DocumentState.h"
#include "plot2d/windows/TPlot1Win.h"

namespace zv {

class TPlot11Win : public TPlot1Win {
public:
    TPlot11Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot1Win(launch, kind, parent) {}

    // What the inventory asks of the equation layer above. EditItem opens the
    // item's equation dialog (a polynomial enters polynomial editing instead)
    // and returns true on OK, the item then recompiled and redrawn as its
    // changes ask; the family and web dialogs define or remove those
    // constructions and redraw.
    virtual bool EditItem(int /*index*/) { return false; }
    virtual void DefineFamily(int /*index*/) {}
    virtual void DefineWeb(int /*index*/) {}
    // True while an edit holds the items (polynomial editing mode, an open
    // equation dialog): the inventory then answers "se está editando".
    virtual bool Editing() const { return false; }

    // ---- plot documents (TPlot11WinDocument.cpp) ----
public:
    // The document the window would save now.
    DocumentState MakeDocument() const;
    // Takes over a document that was read completely: settings, items,
    // parameters, user functions and protection; then compiles the items
    // and redraws. The placement is checked against the screen first.
    void TakeDocument(DocumentState document);
    // What the window keeps of its document without using it.
    const DocumentState& KeptDocument() const { return keptDocument_; }

protected:
    // Reads into a fresh state; the window changes only when all was read.
    ErrorCode ReadDocument(const std::string& path) override;
    // Through a temporary file that replaces the old one only when complete.
    bool WriteDocument(const std::string& path) override;
    // "Nuevo": no items, labels, user functions or kept lists; the view of
    // a new window.
    void ClearDocument() override;
    // After a document was taken over and its items compiled: the place
    // where the parameter windows it recorded as open are reopened.
    virtual void AfterDocumentLoaded() {}

private:
    DocumentState keptDocument_ = MakeDefaultDocument(kPlot2Kind);
    // ---- end of plot documents ----
};

}  // namespace zv
