/*
 * Holds the keyword table, which maps names to op codes and is built at compile time, and the
 * character-class table, which is built on first use. Lookup is a linear exact match, and several
 * names share one code, such as ATN and ARCTAN (128), SQR and SQRT (251), and RAND, RND and RANDOM
 * (163). RE, IM and CONJ are found only in complex mode. The class tables mark letters, infix and
 * prefix codes, functions with two or more arguments, and the characters allowed in text.
 */
#include "formula/Keywords.h"

#include <cstring>

namespace zv::kw {

namespace {

constexpr std::array<Keyword, kKeywordCount> BuildTable() {
    std::array<Keyword, kKeywordCount> t{{
        {"!", 33},         {"ARCTAN", 128},  {"ATN", 128},     {"TAN", 129},     {"COS", 130},
        {"EXP", 131},      {"FACT", 132},    {"INT", 133},     {"SINH", 134},    {"COSH", 135},
        {"TANH", 136},     {"ARCCOS", 137},  {"LN", 138},      {"ABS", 139},     {"ARCSIN", 140},
        {"SIN", 142},      {"SEC", 143},     {"CSC", 144},     {"COT", 145},     {"ARG", 147},
        {"SGN", 148},      {"FRAC", 149},    {"LOG", 150},     {"ITER", 151},    {"ROOT", 152},
        {"MAX", 153},      {"MIN", 154},     {"SECH", 155},    {"COTH", 156},    {"CSCH", 157},
        {"POW", 158},      {"BINOM", 159},   {"SUM", 161},     {"PROD", 162},    {"RAND", 163},
        {"RND", 163},      {"RANDOM", 163},  {"ERF", 164},     {"HVS", 165},     {"ZETA", 168},
        {"GAMMA", 169},    {"CIS", 170},     {"RE", 171},      {"IM", 172},      {"CONJ", 173},
        {"GAUSS", 174},    {"NINF", 175},    {"PINF", 176},    {"CHI", 177},     {"FLOOR", 195},
        {"CEIL", 196},     {"MOD", 208},     {"GCD", 209},     {"ARGSINH", 210}, {"ARGCOSH", 211},
        {"ARGTANH", 212},  {"ARGCOTH", 213}, {"ARCCOT", 214},  {"LG", 215},      {"PI", 227},
        {"PHI", 232},      {"SQR", 251},     {"SQRT", 251},    {"DEG", 255},     {"POWER", 158},
        {"ARCSEC", 216},   {"ARCCSC", 217},  {"ARGSECH", 218}, {"ARGCSCH", 219},
    }};
    // The initializer list above has 69 entries, indices 0 to 68, so the joins fill the slots from
    // 69 on; adding a listed keyword means moving this offset.
    for (int i = 0; i < 26; ++i) {
        Keyword& k = t[69 + i];
        // Five letters and a terminator, for example "JOINC" for i = 2; all six chars are copied,
        // so a name must hold at least six.
        const char name[] = {'J', 'O', 'I', 'N', static_cast<char>('A' + i), 0};
        for (int j = 0; j < 6; ++j) k.name[j] = name[j];
        k.code = static_cast<op::Code>(op::kJoinFirst + i);
    }
    return t;
}

constexpr std::array<Keyword, kKeywordCount> kTable = BuildTable();

bool ComplexOnly(op::Code code) { return code == op::kRe || code == op::kIm || code == op::kConj; }

CharClasses BuildClasses() {
    CharClasses c;
    for (unsigned i = op::kAt; i <= op::kLetterZ; ++i) c.letter[i] = true;
    // Functions taking two arguments.
    for (unsigned i : {151u, 152u, 158u, 159u, 191u, 215u}) c.twoArg[i] = true;
    // Functions taking several arguments.
    for (unsigned i : {153u, 154u, 180u, 190u, 193u, 194u, 208u, 209u}) c.multiArg[i] = true;
    for (unsigned i : {42u, 43u, 45u, 47u, 94u, 124u, 161u, 162u, 220u, 221u}) c.infix[i] = true;
    for (unsigned i = 0; i < 256; ++i) {
        // Every two- or multi-argument function also counts as infix.
        if (c.twoArg[i] || c.multiArg[i]) c.infix[i] = true;
        const bool excluded = i == 161 || i == 162 || i == 220 || i == 221 || c.twoArg[i] || c.multiArg[i];
        // Prefix means any code from 128 up that is not one of 161, 162, 220, 221 or a two- or
        // multi-argument code: SIN (142) is prefix, MAX (153) is not.
        c.prefix[i] = i >= 128 && !excluded;
    }
    for (unsigned i = 0; i < 256; ++i) {
        c.operatorContext[i] = c.infix[i] || i == op::kSentinel || i == op::kOpen || i == op::kNeg;
        c.operandStart[i] = c.prefix[i] || i == op::kNumber || i == op::kOpen || c.letter[i];
        // Valid characters are letters, digits and infix and prefix codes, plus the punctuation
        // added below.
        c.valid[i] = c.letter[i] || c.infix[i] || c.prefix[i] || (i >= '0' && i <= '9');
    }
    for (unsigned i : {'!', '(', ')', ',', '.'}) c.valid[i] = true;
    return c;
}

}  // namespace

const std::array<Keyword, kKeywordCount>& KeywordTable() { return kTable; }

op::Code LookupKeyword(std::string_view run, bool complexMode) {
    // No name is longer than nine characters, so a longer run is never compared.
    if (run.size() > 9) return 0;
    for (const Keyword& k : kTable) {
        if (run == std::string_view(k.name)) {
            // A complex-only name outside complex mode answers 0, the same as an unknown name.
            if (ComplexOnly(k.code) && !complexMode) return 0;
            return k.code;
        }
    }
    return 0;
}

// Ignores the mode, so RE counts as a keyword name in real mode too.
bool IsKeywordName(std::string_view name) {
    for (const Keyword& k : kTable)
        if (name == std::string_view(k.name)) return true;
    return false;
}

const CharClasses& Classes() {
    // Built once on the first call; C++ makes this initialization thread-safe.
    static const CharClasses classes = BuildClasses();
    return classes;
}

}  // namespace zv::kw
