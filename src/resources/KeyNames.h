#pragma once
// Key combinations as the accelerator tables write them: "Ctrl+Shift+S",
// "F2", "PageDown", "Ctrl+Delete".
#include <optional>
#include <string>
#include <string_view>

#include "resources/Resources.h"

namespace zv::res {

// The key code and modifiers of a combination; the command is left 0.
std::optional<Accelerator> ParseKeyCombination(std::string_view text);

// The inverse, for messages and tests: "Ctrl+Shift+S".
std::string KeyCombinationName(const Accelerator& key);

}  // namespace zv::res
