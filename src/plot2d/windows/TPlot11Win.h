#pragma once
// The inventory and document layer: the inventory dialog, reading and
// writing plot documents, lists and time windows.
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
};

}  // namespace zv
