#pragma once
// The help texts shown by the main frame and the graph windows: raw text
// resources, each ending in a "???" marker that is not shown.
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"

namespace zv {

// The text of help resource `name` up to its end marker, lines ending in
// CR LF. 11 ("no se puede
// abrir el archivo") when there is no such resource; `text` is then untouched.
ErrorCode LoadHelpText(std::string_view name, std::string& text);

}  // namespace zv
