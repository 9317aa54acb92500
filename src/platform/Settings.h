#pragma once
// Where the defaults files live.
#include <string>

namespace zv::platform {

// The per-user configuration directory of the program, with a trailing '/':
// $XDG_CONFIG_HOME/zentavo/, else ~/.config/zentavo/. Created when missing.
std::string SettingsDirectory();

}  // namespace zv::platform
