#pragma once
// The text of the About box: the platforms, the build date in Spanish, the
// maker's notice, the credits and a closing line, all from the string table.
#include <functional>
#include <string>
#include <string_view>

namespace zv {

inline constexpr size_t kAboutTextLimit = 2000;

using StringLookup = std::function<std::string(int)>;

// `buildDate` is in the compiler's __DATE__ form ("Dec 12 2026", "Jan  5 2027").
// Lines are joined by CR LF; the whole is cut to kAboutTextLimit characters.
std::string AboutText(std::string_view buildDate, const StringLookup& string);

// The same with the program's string table and this build's date.
std::string AboutText();

}  // namespace zv
