/*
 * Packs and unpacks the 60-byte logical-font record and keeps its fixed face-name buffer. Integers
 * are written and read byte by byte in little-endian order, whatever the host's byte order, so
 * Pack followed by Unpack restores every field.
 */
#include "platform/LogFont.h"

#include <algorithm>
#include <cstring>

namespace zv::platform {
namespace {

void PutInt(uint8_t* p, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    // Example: -16 is 0xFFFFFFF0 and is written as the bytes F0 FF FF FF.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt(const uint8_t* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
    // The cast back to signed restores negative values, such as a character height.
    return static_cast<int32_t>(u);
}

}  // namespace

std::string LogFont::FaceName() const {
    // A name that fills all 32 bytes with no zero ends at the buffer's end.
    auto end = std::find(face.begin(), face.end(), '\0');
    return std::string(face.begin(), end);
}

void LogFont::SetFaceName(const std::string& name) {
    face.fill('\0');
    // The buffer is zero-filled and at most 31 bytes are copied, so a set name always ends with a
    // zero byte.
    std::copy_n(name.begin(), std::min<size_t>(name.size(), kFaceSize - 1), face.begin());
}

std::array<uint8_t, LogFont::kRecordSize> LogFont::Pack() const {
    std::array<uint8_t, kRecordSize> r{};
    PutInt(&r[0], height);
    PutInt(&r[4], width);
    PutInt(&r[8], escapement);
    PutInt(&r[12], orientation);
    PutInt(&r[16], weight);
    const uint8_t bytes[8] = {italic, underline, strikeOut, charset,
                              outPrecision, clipPrecision, quality, pitchAndFamily};
    std::memcpy(&r[20], bytes, 8);
    std::memcpy(&r[28], face.data(), kFaceSize);
    return r;
}

LogFont LogFont::Unpack(const uint8_t* r) {
    LogFont f;
    f.height = GetInt(&r[0]);
    f.width = GetInt(&r[4]);
    f.escapement = GetInt(&r[8]);
    f.orientation = GetInt(&r[12]);
    f.weight = GetInt(&r[16]);
    f.italic = r[20];
    f.underline = r[21];
    f.strikeOut = r[22];
    f.charset = r[23];
    f.outPrecision = r[24];
    f.clipPrecision = r[25];
    f.quality = r[26];
    f.pitchAndFamily = r[27];
    std::memcpy(f.face.data(), &r[28], kFaceSize);
    return f;
}

LogFont MakeLogFont(int pixelHeight, const std::string& face, int weight, bool italic) {
    LogFont f;
    // A negative height asks for that character height in pixels.
    f.height = -pixelHeight;
    f.weight = weight;
    f.italic = italic ? 1 : 0;
    f.SetFaceName(face);
    return f;
}

}  // namespace zv::platform
