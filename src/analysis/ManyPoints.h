#pragma once
// "puntos": many point items at once, all in one style — from numbers pasted
// as text (two per point, three in space), or from coordinate formulas in a
// letter that runs over a range of whole numbers.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/ItemArray.h"

namespace zv {

// The most pasted text read.
inline constexpr std::size_t kMaxPastedChars = 32000;

struct PointStyle {
    bool solid = true;                 // "solido", else "circulo"
    int16_t size = 3;                  // at least 1
    bool components = false, componentsDotted = false;
    bool arc = false, arcDotted = false;
    bool polar = false;                // "(r,t)" instead of "(x,y)"
    int16_t colour = 0;
};

// The number texts of a pasted text: a number starts at '-', '.' or a digit
// and runs over those characters; the text is read up to its first 32 000
// characters.
std::vector<std::string> PastedNumbers(std::string_view text);

// The formula with every use of the letter as a variable put in as "(i)";
// letters inside keywords and names of user functions stay.
std::string PutInLetter(std::string_view formula, char letter, int32_t i, const FormulaTranslator& ft);

// One point item per two numbers of the text, in order, until the text or
// the array ends; 4 when the array filled before the text ended. `added`
// counts the points made.
ErrorCode AddPastedPoints(ItemArray& items, std::string_view text, const PointStyle& style, FormulaTranslator& ft,
                          int& added);

// One point item per i in [from, to] with the letter put in as i into each
// coordinate formula. 6 when to is below from; a formula's parse error (no
// point made then); 4 when the array fills.
ErrorCode AddListedPoints(ItemArray& items, char letter, int32_t from, int32_t to,
                          const std::array<std::string, 2>& formulas, const PointStyle& style, FormulaTranslator& ft,
                          int& added);

}  // namespace zv
