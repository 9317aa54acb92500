#pragma once
// Help texts shown in the program's text windows, so that they can be
// searched, printed and saved like any text.
#include "dialogs/HelpWindow.h"

namespace zv {

// The help window kind made of text windows ("ayuda zentavo", "ayuda.txt").
HelpWindowKind TextWindowHelpKind();

}  // namespace zv
