/*
 * Checks the conversion between UTF-8 and Windows-1252 in both directions over a table of single
 * letters, a Spanish sentence and every byte from 1 to 255. UTF-8 that is malformed or has no
 * Windows-1252 byte must come out as one question mark for each bad sequence.
 */
#include "base/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Letter {
    const char* name;
    const char* utf8;
    unsigned char byte;
};

// The letters of Spanish texts and the bytes Windows-1252 gives them, plus
// characters from the 0x80..0x9F block where the code page leaves Latin-1.
const Letter kLetters[] = {
    {"a acute", "á", 0xE1},       {"e acute", "é", 0xE9},          {"i acute", "í", 0xED},
    {"o acute", "ó", 0xF3},       {"u acute", "ú", 0xFA},          {"n tilde", "ñ", 0xF1},
    {"N tilde", "Ñ", 0xD1},       {"u diaeresis", "ü", 0xFC},      {"inverted question", "¿", 0xBF},
    {"inverted exclamation", "¡", 0xA1}, {"euro", "€", 0x80},      {"ellipsis", "…", 0x85},
    {"left double quote", "“", 0x93}, {"em dash", "—", 0x97},      {"trade mark", "™", 0x99},
    {"Y diaeresis", "Ÿ", 0x9F},   {"degree", "°", 0xB0},           {"plain letter", "z", 'z'},
};

TEST(Cp1252, EachLetterMapsToItsByteAndBack) {
    for (const auto& letter : kLetters) {
        const std::string byte(1, static_cast<char>(letter.byte));
        EXPECT_EQ(zv::Utf8ToCp1252(letter.utf8), byte) << letter.name;
        EXPECT_EQ(zv::Cp1252ToUtf8(byte), letter.utf8) << letter.name;
    }
}

TEST(Cp1252, SentenceRoundTrip) {
    const std::string text = "¿Año, pingüino? ¡Sí! acción — 5 €";
    const std::string bytes = zv::Utf8ToCp1252(text);
    // Each of the 33 characters, accents, ¿, ¡, the dash and the euro included, takes exactly one
    // byte.
    EXPECT_EQ(bytes.size(), 33u);
    EXPECT_EQ(zv::Cp1252ToUtf8(bytes), text);
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The run includes the bytes of 0x80..0x9F that Windows-1252 leaves undefined, so those must
    // also come back unchanged through UTF-8.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(zv::Utf8ToCp1252(zv::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
    const struct {
        const char* name;
        std::string utf8;
        std::string expected;
    } rows[] = {
        {"greek letter", "x=π", "x=?"},
        {"emoji (four bytes)", "a\xF0\x9F\x98\x80" "b", "a?b"},
        {"lone continuation byte", "a\x80" "b", "a?b"},
        {"truncated sequence at end", "a\xC3", "a?"},
        {"overlong encoding of slash", "\xC0\xAF", "?"},
        {"surrogate code point", "\xED\xA0\x80", "?"},
    };
    // A whole sequence gives one question mark whatever its length: the four-byte emoji, the
    // overlong slash and the surrogate each become a single ?.
    for (const auto& row : rows) EXPECT_EQ(zv::Utf8ToCp1252(row.utf8), row.expected) << row.name;
}

}  // namespace
