#pragma once
// Little-endian byte records as every file of the program stores them: fixed
// integers, 10-byte extended reals, fixed byte fields and counted strings.
// The reader never reads past its input: the first short or damaged field
// puts it into a failed state, after which every read yields zero and the
// caller asks error() once instead of checking each field.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Real.h"

namespace zv {

inline constexpr std::size_t kRealBytes = 10;

class BinaryWriter {
public:
    void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
    void U8(uint8_t v) { bytes_.push_back(v); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U16(uint16_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U32(uint32_t v);
    void Real10(Real v);
    // Appends the bytes as they are.
    void Bytes(std::span<const uint8_t> data);
    void Zeros(std::size_t count);
    // The text in a field of fieldSize bytes, zero-filled after it. A text
    // that leaves no room for its terminating zero is written empty: a cut
    // path or name would silently point somewhere else.
    void FixedText(std::string_view text, std::size_t fieldSize);
    // A 16-bit length that counts the terminating zero, then the bytes and
    // the zero. A text too long for the 16-bit length is written empty.
    void CountedString(std::string_view text);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint8_t U8();
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint16_t U16();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint32_t U32();
    Real Real10();
    // Fills out completely or fails (out is then zero-filled).
    bool Bytes(std::span<uint8_t> out);
    bool Skip(std::size_t count);
    // A zero-terminated text in a field of fieldSize bytes; a field without a
    // zero is cut to fieldSize - 1 characters.
    std::string FixedText(std::size_t fieldSize);
    // A counted string; the whole stored length is consumed and the text cut
    // to bufferSize - 1 characters (bufferSize counts the terminating zero).
    // A negative stored length marks the input damaged.
    std::string CountedString(std::size_t bufferSize);

    bool ok() const { return error_ == err::kOk; }
    // 0 while every read succeeded; otherwise the code of a file that cannot be read.
    ErrorCode error() const { return error_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    // Marks the input damaged (for checks the caller makes on values read).
    void Fail() { error_ = err::kNoSePuedeAbrir; }

private:
    bool Take(std::size_t count, const uint8_t*& at);

    std::span<const uint8_t> data_;
    std::size_t pos_ = 0;
    ErrorCode error_ = err::kOk;
};

// Whole-file access for the readers and writers above. ReadFileBytes reads at
// most maxBytes (a longer file is read only that far); it fails for a missing
// file, a directory or a read error. WriteFileBytes creates or replaces the
// file and checks every write and the close.
ErrorCode ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes, std::vector<uint8_t>& out);
ErrorCode WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace zv
