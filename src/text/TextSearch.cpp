#include "text/TextSearch.h"

#include <algorithm>

namespace zv {

namespace {

// Lower case of a Windows-1252 byte: ASCII letters and the accented capitals
// (0xC0..0xDE except the multiplication sign), plus the three capitals that
// sit elsewhere in the code page.
unsigned char Lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A: return 0x9A;  // S caron
        case 0x8C: return 0x9C;  // OE
        case 0x8E: return 0x9E;  // Z caron
        case 0x9F: return 0xFF;  // Y diaeresis
        default: return c;
    }
}

bool SameAt(std::string_view text, std::size_t at, std::string_view needle) {
    for (std::size_t k = 0; k < needle.size(); ++k)
        if (Lower(static_cast<unsigned char>(text[at + k])) != Lower(static_cast<unsigned char>(needle[k])))
            return false;
    return true;
}

}  // namespace

int FindNext(std::string_view text, std::string_view needle, int from, bool& restart) {
    const auto length = static_cast<long long>(text.size());
    const auto n = static_cast<long long>(needle.size());
    long long s = std::max(0, from);
    if (n > 0) {
        while (s + n <= length) {
            if (!restart && ++s + n > length) break;
            restart = false;
            if (SameAt(text, static_cast<std::size_t>(s), needle)) return static_cast<int>(s);
        }
    }
    restart = true;
    return -1;
}

int CountLines(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int LineOfPosition(std::string_view text, int pos) {
    const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max(0, pos)));
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

int FirstVisibleLineFor(std::string_view text, int matchStart) {
    if (CountLines(text) < 4) return -1;
    return std::max(0, LineOfPosition(text, matchStart) - 3);
}

}  // namespace zv
