/*
 * Converts between UTF-8 and Windows-1252 through a 32-entry table for bytes 0x80 to 0x9F; every
 * other byte equals its code point. Decoding reads one UTF-8 sequence at a time and checks it
 * fully. Encoding writes at most three bytes, enough for every code point the table or a single
 * byte gives.
 */
#include "base/Cp1252.h"

#include <array>
#include <cstdint>

namespace zv {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

int ByteOf(char32_t cp) {
    // Code points below 0x80 and from 0xA0 to 0xFF map straight through. Only the rest need the
    // linear search, and a code point not found gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one sequence at `pos`; returns the code point, or -1 for a malformed
// sequence, and advances `pos` past what was consumed.
long DecodeUtf8(std::string_view s, std::size_t& pos) {
    // Example: for C3 A9 the lead is 0xC3, so extra is 1 and cp starts at 0x03; the continuation
    // byte adds 0x29, giving 0xE9.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; minimum = 0x10000; }
    else return -1;
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size()) return -1;
        const auto next = static_cast<unsigned char>(s[pos]);
        // The bad byte is not consumed, so it starts the next sequence and the malformed one
        // yields a single '?'.
        if ((next & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past 0x10FFFF and
    // surrogates.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return static_cast<long>(cp);
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const long cp = DecodeUtf8(utf8, pos);
        const int byte = cp < 0 ? -1 : ByteOf(static_cast<char32_t>(cp));
        // Four-byte sequences decode but have no byte, so they also become '?'.
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (char c : cp1252) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace zv
