/*
 * Reads and writes the plain bytes of a text window's file through the base binary I/O, cutting
 * the text to kTextLimit both ways, and swaps hyphens for a chosen character. Reading stops at the
 * first zero byte and writing appends exactly one, so a file written here reads back as the same
 * text.
 */
#include "text/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/BinaryIO.h"

namespace zv {

ErrorCode ReadTextFile(const std::string& path, std::string& text) {
    std::vector<uint8_t> bytes;
    // One byte more than fits tells a file that is too long from one that just fits.
    if (ReadFileBytes(std::filesystem::u8path(path), kTextLimit + 1, bytes) != err::kOk) return err::kNoSePuedeAbrir;
    const auto zero = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    const std::size_t length = static_cast<std::size_t>(zero - bytes.begin());
    // A file of exactly 64000 non-zero bytes gives length 64000 and kOk; one of 64001 gives its
    // first 64000 characters and kDemasiadoGrande, with the text still filled.
    text.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(length, kTextLimit)));
    return length > kTextLimit ? err::kDemasiadoGrande : err::kOk;
}

ErrorCode WriteTextFile(const std::string& path, std::string_view text) {
    text = text.substr(0, kTextLimit);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return WriteFileBytes(std::filesystem::u8path(path), bytes) == err::kOk ? err::kOk : err::kNoSePuedeGuardar;
}

ErrorCode ReplaceHyphens(std::string& text, int32_t code) {
    if (code < 2 || code > 255) return err::kNoEntiendo;
    std::replace(text.begin(), text.end(), '-', static_cast<char>(static_cast<unsigned char>(code)));
    return err::kOk;
}

}  // namespace zv
