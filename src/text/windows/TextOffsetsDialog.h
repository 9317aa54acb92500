#pragma once
// The print format dialog of the text windows: the left and top offsets
// only, in centimetres, over the "PRNSPX0" template.
#include "base/Real.h"
#include "platform/TopLevel.h"

namespace zv {

// Whether the program has the dialog's template.
bool TextOffsetsDialogExists();

// Shows the dialog with the offsets (inches); on "ok" they hold what was
// typed and the answer is true. A field out of range keeps the dialog open.
bool RunTextOffsetsDialog(platform::TopLevel* owner, Real& left, Real& top);

}  // namespace zv
