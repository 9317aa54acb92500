#pragma once
// Reading and writing plot documents (".zv2", ".zv3", ".ma2", ".maz").
// A document this program wrote reads back into a state that writes the
// same bytes again. A damaged file is refused as a whole: the state given
// to the reader is changed only when everything was read.
#include <cstdint>
#include <filesystem>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "plot/DocumentState.h"

namespace zv {

// The longest document the loader reads; a larger file is taken as damaged.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 30;

// Writes the whole document in the current format version.
void WriteDocument(const DocumentState& state, BinaryWriter& out);

// Reads a document meant for a window of kind `ownKind`: 11 when the kind
// differs or the file is short or damaged, 8 when the version is not one
// this program knows (above 19 or not positive), 0 on success. `out` holds
// the window's current state on entry: what an older version does not store
// is taken from it, and it is replaced only on success.
ErrorCode ReadDocument(BinaryReader& in, int32_t ownKind, DocumentState& out);

// Saves through a temporary file in the same directory that replaces the
// old file only when every byte was written and closed; any failure gives
// 12 and leaves the old file as it was.
ErrorCode SaveDocumentFile(const std::filesystem::path& path, const DocumentState& state);
// Reads the file with ReadDocument (11 when it cannot be read).
ErrorCode LoadDocumentFile(const std::filesystem::path& path, int32_t ownKind, DocumentState& state);

}  // namespace zv
