#pragma once
// The keyword table and the character classes of the formula language. Both
// are fixed for the life of the program, so every translator shares one copy.
#include <array>
#include <string_view>

#include "formula/OpCodes.h"

namespace zv::kw {

struct Keyword {
    char name[10];
    op::Code code;
};

inline constexpr int kKeywordCount = 95;
const std::array<Keyword, kKeywordCount>& KeywordTable();

// The code of a whole run of letters, or 0 when the run is no keyword. RE, IM
// and CONJ are keywords only in complex mode. JOINA..JOINZ give 1001..1026.
op::Code LookupKeyword(std::string_view run, bool complexMode);
// True for any of the 95 names, whatever the mode.
bool IsKeywordName(std::string_view name);

// 256-entry membership tables indexed by token code (codes above 255 are in none).
struct CharClasses {
    std::array<bool, 256> letter{};
    std::array<bool, 256> twoArg{};
    std::array<bool, 256> multiArg{};
    std::array<bool, 256> infix{};
    std::array<bool, 256> operatorContext{};
    std::array<bool, 256> prefix{};
    std::array<bool, 256> operandStart{};
    std::array<bool, 256> valid{};
};
const CharClasses& Classes();

inline bool In(const std::array<bool, 256>& table, unsigned code) { return code < 256 && table[code]; }

}  // namespace zv::kw
