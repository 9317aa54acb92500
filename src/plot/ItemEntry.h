#pragma once
// One item as a plot document stores it: the record, its attachments, its
// results, its seven texts and its name.
#include <string>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "plot/PlotItem.h"

namespace zv {

// nameLength is the document's name length (20); 0 writes no name bytes.
void WriteItemEntry(const PlotItem& item, const std::string& name, int nameLength, BinaryWriter& out);

// Reads one entry into a fresh item; on damage (short input, a negative
// count, a record that is no item) returns the reader's code and leaves
// `item` and `name` as they were. Documents before version 11 carry no
// restriction flag for implicit items.
ErrorCode ReadItemEntry(BinaryReader& in, int nameLength, int version, PlotItem& item, std::string& name);

}  // namespace zv
