/*
 * Implements the little-endian writer, the bounds-checked reader of byte records, and whole-file
 * reading and writing. The writer only appends to its byte vector. The reader moves one position
 * forward through a span, and every read goes through Take, whose first failure sets an error that
 * stays set, so later reads return zero or empty values. The file functions move whole byte
 * vectors between disk and these classes.
 */
#include "base/BinaryIO.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zv {

void BinaryWriter::U16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
    // Low byte first: 0x1234 is written as 0x34, 0x12.
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void BinaryWriter::U32(uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

void BinaryWriter::Real10(Real v) {
    // The x87 extended value occupies the first ten bytes of a long double in
    // little-endian order; the rest is padding and never reaches a file.
    uint8_t raw[sizeof(Real)] = {};
    std::memcpy(raw, &v, sizeof(Real));
    bytes_.insert(bytes_.end(), raw, raw + kRealBytes);
}

void BinaryWriter::Bytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

void BinaryWriter::Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }

void BinaryWriter::FixedText(std::string_view text, std::size_t fieldSize) {
    if (fieldSize == 0) return;
    // A text as long as the field or longer gives n = 0, so the whole field is zeros. Example:
    // "abc" in 4 bytes gives a, b, c, 0, while "abcd" gives four zeros.
    const std::size_t n = text.size() < fieldSize ? text.size() : 0;
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    Zeros(fieldSize - n);
}

void BinaryWriter::CountedString(std::string_view text) {
    // The stored length counts the zero, so 32766 characters is the longest text that fits in a
    // positive int16.
    if (text.size() + 1 > 32767) text = {};
    I16(static_cast<int16_t>(text.size() + 1));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    U8(0);
}

bool BinaryReader::Take(std::size_t count, const uint8_t*& at) {
    // Checking ok() first keeps the failure sticky, and comparing with remaining() rather than
    // adding pos_ + count cannot overflow.
    if (!ok() || count > remaining()) {
        error_ = err::kNoSePuedeAbrir;
        return false;
    }
    at = data_.data() + pos_;
    pos_ += count;
    return true;
}

uint8_t BinaryReader::U8() {
    const uint8_t* at = nullptr;
    return Take(1, at) ? at[0] : 0;
}

uint16_t BinaryReader::U16() {
    const uint8_t* at = nullptr;
    if (!Take(2, at)) return 0;
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t BinaryReader::U32() {
    const uint8_t* at = nullptr;
    if (!Take(4, at)) return 0;
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
           (static_cast<uint32_t>(at[3]) << 24);
}

Real BinaryReader::Real10() {
    const uint8_t* at = nullptr;
    if (!Take(kRealBytes, at)) return 0;
    uint8_t raw[sizeof(Real)] = {};
    // Only ten bytes are copied; the remaining bytes of the long double stay zero.
    std::memcpy(raw, at, kRealBytes);
    Real v = 0;
    std::memcpy(&v, raw, sizeof(Real));
    return v;
}

bool BinaryReader::Bytes(std::span<uint8_t> out) {
    const uint8_t* at = nullptr;
    if (!Take(out.size(), at)) {
        std::fill(out.begin(), out.end(), uint8_t{0});
        return false;
    }
    std::copy(at, at + out.size(), out.begin());
    return true;
}

bool BinaryReader::Skip(std::size_t count) {
    const uint8_t* at = nullptr;
    return Take(count, at);
}

static std::string TextUpToZero(const uint8_t* at, std::size_t count, std::size_t bufferSize) {
    // With bufferSize 0 the limit is 0 and the result is empty, so bufferSize - 1 is never
    // computed and cannot wrap around.
    const std::size_t limit = bufferSize == 0 ? 0 : std::min(count, bufferSize - 1);
    std::size_t n = 0;
    while (n < limit && at[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(at), n);
}

std::string BinaryReader::FixedText(std::size_t fieldSize) {
    const uint8_t* at = nullptr;
    if (!Take(fieldSize, at)) return {};
    return TextUpToZero(at, fieldSize, fieldSize);
}

std::string BinaryReader::CountedString(std::size_t bufferSize) {
    // The length is read signed, so a stored length above 32767 shows as negative and marks the
    // input damaged.
    const int16_t length = I16();
    if (!ok()) return {};
    if (length < 0) {
        Fail();
        return {};
    }
    const uint8_t* at = nullptr;
    if (!Take(static_cast<std::size_t>(length), at)) return {};
    // The whole stored length is consumed even when the text is cut. Example: length 8 holding
    // "abcdefg" and a zero, read with bufferSize 5, advances 8 bytes and returns "abcd".
    return TextUpToZero(at, static_cast<std::size_t>(length), bufferSize);
}

ErrorCode ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return err::kNoSePuedeAbrir;
    std::ifstream in(path, std::ios::binary);
    if (!in) return err::kNoSePuedeAbrir;
    // Sized by what the file holds, not by the limit: a limit of a gigabyte
    // must not cost a gigabyte for every small file. A file that grows while
    // it is read is read only as far as it was.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return err::kNoSePuedeAbrir;
    // Example: a 200-byte file with a limit of 1000 allocates 200 bytes, while a 5000-byte file
    // with the same limit allocates and reads 1000.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes));
    out.resize(wanted);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(wanted));
    const std::streamsize got = in.gcount();
    if (in.bad()) {
        out.clear();
        return err::kNoSePuedeAbrir;
    }
    // gcount can be less than wanted if the file shrank after its size was taken; the vector keeps
    // only the bytes actually read.
    out.resize(static_cast<std::size_t>(got));
    return err::kOk;
}

ErrorCode WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return err::kNoSePuedeGuardar;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return err::kNoSePuedeGuardar;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so checking the stream after close catches a write that failed during the
    // flush.
    out.close();
    return out ? err::kOk : err::kNoSePuedeGuardar;
}

}  // namespace zv
