/*
 * Reads a decimal number with std::from_chars, which ignores the locale. Blanks, tabs and one plus
 * sign are skipped first, since from_chars rejects them. Unreadable text gives 0, and the call
 * always succeeds.
 */
#include "layers/NumberReader.h"

#include <charconv>

namespace zv {

ErrorCode ReadPlainNumber(const std::string& text, Real& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    if (first < last && *first == '+') ++first;
    Real v = 0;
    const auto r = std::from_chars(first, last, v);
    value = r.ec == std::errc{} ? v : 0;
    return err::kOk;
}

}  // namespace zv
