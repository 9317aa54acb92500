#pragma once
// How the program presents itself to the desktop: the toolkit's standard
// dialogs in Spanish like the rest of the program, the program's icon on
// every window, and the name that ties its windows to its desktop entry.

namespace zv::platform::qt {

// Once per process, after the toolkit's application object exists.
void PresentToDesktop();

// True when the toolkit's own Spanish texts were found and loaded (the
// package with Qt's translations may be missing; the dialogs then stay in English).
bool StandardDialogsInSpanish();

// True when the program's icon was drawn and every window shows it.
bool HasProgramIcon();

}  // namespace zv::platform::qt
