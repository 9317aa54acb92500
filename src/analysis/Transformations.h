#pragma once
// Reflection, rotation and translation of an item: a new item whose trees
// are the source's trees mapped by the plane map. Explicit items stay
// explicit where the map allows (mirror in an axis, half-turn, translation)
// and become parametric otherwise; implicit curves and fields are composed
// with the inverse map.
#include <string_view>

#include "formula/FormulaTranslator.h"
#include "plot/ItemArray.h"

namespace zv {

// Derivation codes of the transformed items and the mirror line.
inline constexpr int16_t kDerivedMirrorLine = 100;
inline constexpr int16_t kDerivedReflectXAxis = 101;  // 102 y-axis, 103 x = y, 104 ax + by = c
inline constexpr int16_t kDerivedHalfTurn = 105;
inline constexpr int16_t kDerivedRotation = 106;
inline constexpr int16_t kDerivedTranslation = 110;

enum class Mirror { XAxis, YAxis, Diagonal, Line };

// The kinds the reflection and rotation accept, and the translation.
bool CanReflect(int16_t kind);
bool CanTranslate(int16_t kind);

// Reflects item `source` in the chosen line (a, b, c texts for ax + by = c);
// with `showLine` the mirror line is added after it. Errors: 4 full, 6 a
// line with a² + b² < 1e-16, a text's parse error, 15 an item it cannot map.
ErrorCode ReflectItem(ItemArray& items, int source, Mirror mirror, std::string_view a, std::string_view b,
                      std::string_view c, bool showLine, FormulaTranslator& ft, int& newIndex);

// Turns item `source` about (cx, cy) by a half-turn or by `angle`.
ErrorCode RotateItem(ItemArray& items, int source, bool halfTurn, std::string_view angle, std::string_view cx,
                     std::string_view cy, FormulaTranslator& ft, int& newIndex);

// Moves item `source` by (a, b). 6 when a or b contains x or y; 110 for a
// segment or point given in polar form.
ErrorCode TranslateItem(ItemArray& items, int source, std::string_view a, std::string_view b, FormulaTranslator& ft,
                        int& newIndex);

}  // namespace zv
