/*
 * Turns the program's logical-font records into Qt fonts, and its text into the characters such a
 * font shows. ToQFont sets family, style hint, weight and style flags first, then the pixel size
 * (measured through PixelSizeForCell), then the stretch, which is measured at that final size.
 * FontText hands text in any other charset to ToQ, and maps the Symbol charset's letters through
 * the two tables.
 */
#include "platform/qt/FontMap.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

#include "platform/qt/Text.h"

namespace zv::platform::qt {
namespace {

// Cell height used when the record's height is zero.
constexpr int kDefaultCellHeight = 16;

// The Symbol font's letters A..Z and a..z.
constexpr std::array<char16_t, 26> kSymbolUpper = {
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
constexpr std::array<char16_t, 26> kSymbolLower = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

// The high nibble of pitchAndFamily picks the family; with no known family, low bits equal to 1
// still ask for a fixed-pitch face.
QFont::StyleHint HintOf(uint8_t pitchAndFamily) {
    switch (pitchAndFamily & 0xf0) {
        case 0x10: return QFont::Serif;
        case 0x20: return QFont::SansSerif;
        case 0x30: return QFont::Monospace;
        case 0x40: return QFont::Cursive;
        case 0x50: return QFont::Decorative;
        default: return (pitchAndFamily & 0x03) == 1 ? QFont::Monospace : QFont::AnyStyle;
    }
}

// Pixel size whose line height (ascent + descent) is about `cell`.
int PixelSizeForCell(const QFont& font, int cell) {
    // Measures a copy at 100 pixels and scales. If that height is 117 and the cell is 16, (1600 +
    // 58) / 117 gives 14, rounded to nearest. A height of zero falls back to the cell itself, and
    // the result is never below 1.
    QFont probe = font;
    probe.setPixelSize(100);
    int h = QFontMetrics(probe).height();
    return std::max(1, h > 0 ? (cell * 100 + h / 2) / h : cell);
}

}  // namespace

QFont ToQFont(const LogFont& lf) {
    QFont f;
    std::string face = lf.FaceName();
    // A Symbol-charset font keeps the default family, since FontText puts its letters into
    // ordinary characters.
    if (!face.empty() && lf.charset != LogFont::kSymbolCharset) f.setFamily(ToQ(face));
    f.setStyleHint(HintOf(lf.pitchAndFamily));
    // Weight 0 means normal (400); anything else is clamped to Qt's 100..900.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight == 0 ? 400 : static_cast<int>(lf.weight), 100, 900)));
    f.setItalic(lf.italic != 0);
    f.setUnderline(lf.underline != 0);
    f.setStrikeOut(lf.strikeOut != 0);
    f.setStyleStrategy(QFont::NoAntialias);
    // A negative height is the character size in pixels; a positive one is the whole cell, and
    // zero takes the default cell.
    if (lf.height < 0) f.setPixelSize(std::max(1, -lf.height));
    else f.setPixelSize(PixelSizeForCell(f, lf.height > 0 ? lf.height : kDefaultCellHeight));
    // The width is turned into a stretch percentage. A width of 5 against a natural average of 8
    // gives 62.
    if (lf.width > 0) {
        int natural = QFontMetrics(f).averageCharWidth();
        if (natural > 0) f.setStretch(std::clamp(lf.width * 100 / natural, 1, 4000));
    }
    return f;
}

QString FontText(const LogFont& font, const std::string& text) {
    if (font.charset != LogFont::kSymbolCharset) return ToQ(text);
    QString out;
    // Letters go through the tables; every other byte is converted on its own as Windows-1252.
    for (unsigned char c : text) {
        if (c >= 'A' && c <= 'Z') out.append(QChar(kSymbolUpper[c - 'A']));
        else if (c >= 'a' && c <= 'z') out.append(QChar(kSymbolLower[c - 'a']));
        else out.append(ToQ(std::string(1, static_cast<char>(c))));
    }
    return out;
}

}  // namespace zv::platform::qt
