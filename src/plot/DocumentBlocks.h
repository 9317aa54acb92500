#pragma once
// The three settings blocks of a plot document and what the reader mends in
// them: values a dialog would never accept go back to what a new window
// uses, and words a file of an older version does not carry keep the
// window's own value.
#include <cstdint>

#include "base/BinaryIO.h"
#include "plot/DocumentState.h"

namespace zv {

void WriteBlockA(const BlockA& a, BinaryWriter& out);
void WriteBlockB(const BlockB& b, BinaryWriter& out);
void WriteBlockC(const BlockC& c, BinaryWriter& out);

// Read the blocks as stored; the reader's failed state tells of a short file.
BlockA ReadBlockA(BinaryReader& in);
BlockB ReadBlockB(BinaryReader& in);
BlockC ReadBlockC(BinaryReader& in);

// Mends the stored blocks of a file of that version; `own` holds the
// window's values for what older versions do not store.
void RepairBlocks(int32_t version, const DocumentState& own, BlockA& a, BlockB& b, BlockC& c);

}  // namespace zv
