/*
 * Gives a 3D kind's help word: a resource string for kinds 301 to 312, a fixed word for 315 and
 * 316, and an empty string otherwise.
 */
#include "plot3d/SpaceHelpWords.h"

#include "resources/Resources.h"

namespace zv {

std::string SpaceHelpWord(int16_t kind) {
    constexpr int kFirstWord = 252;  // "explícita", for kind 301
    // Consecutive strings from 252, so kind 305 takes string 256.
    if (kind >= 301 && kind <= 312) return res::String(kFirstWord + (kind - 301));
    if (kind == 315) return "plano";
    if (kind == 316)
        return "esf\xE9"
               "rica";
    return {};
}

}  // namespace zv
