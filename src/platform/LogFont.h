#pragma once
// The logical-font record the documents and defaults files store: 60 bytes,
// five little-endian int32 (height, width, escapement, orientation, weight),
// eight bytes (italic, underline, strike-out, charset, output precision, clip
// precision, quality, pitch and family), then a 32-byte face name (zero padded,
// Windows-1252).
#include <array>
#include <cstdint>
#include <string>

namespace zv::platform {

struct LogFont {
    static constexpr int kRecordSize = 60;
    static constexpr int kFaceSize = 32;
    static constexpr uint8_t kSymbolCharset = 2;

    int32_t height = 0;       // < 0: character height in pixels; > 0: cell height; 0: default
    int32_t width = 0;        // average character width, 0 = natural
    int32_t escapement = 0;   // tenths of a degree, counter-clockwise
    int32_t orientation = 0;
    int32_t weight = 400;     // 100 .. 900, 400 normal, 700 bold
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charset = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::array<char, kFaceSize> face{};

    std::string FaceName() const;            // up to the first zero byte
    void SetFaceName(const std::string& name);  // cut to 31 bytes

    std::array<uint8_t, kRecordSize> Pack() const;
    static LogFont Unpack(const uint8_t* record);  // reads exactly kRecordSize bytes

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// A readable font of the given character height in pixels and face.
LogFont MakeLogFont(int pixelHeight, const std::string& face, int weight = 400, bool italic = false);

}  // namespace zv::platform
