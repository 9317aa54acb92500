#pragma once
// The word of a 3D kind that its equation dialog's "ayuda" looks for in the
// 3D equation help text.
#include <cstdint>
#include <string>

namespace zv {

// The "ayuda" button of the 3D equation dialogs, and the help topic it shows
// (the one of the "Ecua" menu).
inline constexpr int kSpaceHelpButton = 354;
inline constexpr int kSpaceEquationHelpTopic = 1;

// Kinds 301 to 312 take the strings 252 to 263, the plane and the spherical
// surface words of their own; other kinds none.
std::string SpaceHelpWord(int16_t kind);

}  // namespace zv
