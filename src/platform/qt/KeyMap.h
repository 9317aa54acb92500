#pragma once
// Qt keys to the program's key codes (the virtual-key numbers the
// accelerator tables use) and back.
#include <Qt>

namespace zv::platform::qt {

// 0 when the key has no program code.
int ProgramKey(int qtKey);
// Qt::Key_unknown when the code has no Qt key.
int QtKey(int programKey);
unsigned ProgramModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers QtModifiers(unsigned modifierBits);

}  // namespace zv::platform::qt
