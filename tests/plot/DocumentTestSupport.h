#pragma once
// Documents for the reader and writer tests: an empty one and one that
// fills every section, and byte-level access to what the writer produced.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/BinaryIO.h"
#include "plot/Document.h"

namespace zv::test {

// Offsets of the fixed parts of every document.
inline constexpr std::size_t kBlockAAt = kWindowStateHeaderBytes;
inline constexpr std::size_t kBlockBAt = kBlockAAt + kBlockABytes;
inline constexpr std::size_t kBlockCAt = kBlockBAt + kBlockBFlags;
inline constexpr std::size_t kItemsAt = kBlockCAt + 10 * kBlockCReals;

inline std::vector<uint8_t> Bytes(const DocumentState& s) {
    BinaryWriter out;
    WriteDocument(s, out);
    return out.bytes();
}

inline void PutI16(std::vector<uint8_t>& bytes, std::size_t at, int16_t v) {
    bytes.at(at) = static_cast<uint8_t>(v & 0xFF);
    bytes.at(at + 1) = static_cast<uint8_t>((v >> 8) & 0xFF);
}

inline void PutI32(std::vector<uint8_t>& bytes, std::size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

inline void PutReal(std::vector<uint8_t>& bytes, std::size_t at, Real v) {
    BinaryWriter w;
    w.Real10(v);
    std::memcpy(bytes.data() + at, w.bytes().data(), kRealBytes);
}

inline int16_t GetI16(const std::vector<uint8_t>& bytes, std::size_t at) {
    return static_cast<int16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

// Reads bytes into a window that holds `own`; the code of the reading.
inline ErrorCode Read(const std::vector<uint8_t>& bytes, int32_t ownKind, DocumentState& own) {
    BinaryReader in(bytes);
    return ReadDocument(in, ownKind, own);
}

// A document with every section filled: several item kinds, a family, a
// polynomial, attachments with formulas, results, names, user functions,
// protection, complex parameters and each trailing list.
DocumentState MakeRichDocument(int32_t kind = kPlot2Kind);

}  // namespace zv::test
