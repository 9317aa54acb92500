#pragma once
// Texts in memory, in documents and in formulas are single-byte Windows-1252;
// only the platform layer meets UTF-8. These two conversions are the bridge.
#include <string>
#include <string_view>

namespace zv {

// Every code point without a Windows-1252 byte, and every malformed UTF-8
// sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// The five bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control code points of the same value, so that any
// byte string survives a round trip.
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace zv
