#pragma once
// Joins texts left to right by appending. Test code builds formulas and names
// with it instead of "(" + f() + ")": a literal before a temporary string
// inserts at the front of the temporary, which GCC 12 at -O3 reports as an
// overlapping copy (-Wrestrict) that is not there.
#include <string>

namespace zv::test {

template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string out;
    (out += ... += pieces);
    return out;
}

}  // namespace zv::test
