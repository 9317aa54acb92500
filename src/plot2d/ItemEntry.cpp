/*
 * Writes and reads one item entry of a document: the fixed item record, a 16-bit count and that
 * many attachments, a 16-bit count and that many results, every item text as a counted string, and
 * a fixed-width name when a name length above zero is given. Writer and reader walk the same
 * order. The reader builds into a local item and moves it and the name into the outputs only when
 * the whole entry read without failure.
 */
#include "plot2d/ItemEntry.h"

#include <algorithm>

namespace zv {

void WriteItemEntry(const PlotItem& item, const std::string& name, int nameLength, BinaryWriter& out) {
    PackPlotItem(item, out);
    // Counts are capped at 32767 so they fit an int16, and the loop stops at the same cap so the
    // stored count always matches what follows.
    out.I16(static_cast<int16_t>(std::min<std::size_t>(item.attachments.size(), 32767)));
    for (std::size_t i = 0; i < item.attachments.size() && i < 32767; ++i) PackItemAttachment(item.attachments[i], out);
    out.I16(static_cast<int16_t>(std::min<std::size_t>(item.results.size(), 32767)));
    for (std::size_t i = 0; i < item.results.size() && i < 32767; ++i) PackItemResult(item.results[i], out);
    for (const std::string& t : item.texts) out.CountedString(t);
    // The name is cut to nameLength characters and written in a field one byte longer, e.g. a
    // length of 20 gives 21 bytes.
    if (nameLength > 0) out.FixedText(name.substr(0, static_cast<std::size_t>(nameLength)), static_cast<std::size_t>(nameLength) + 1);
}

ErrorCode ReadItemEntry(BinaryReader& in, int nameLength, int version, PlotItem& item, std::string& name) {
    PlotItem p;
    if (ErrorCode e = UnpackPlotItem(in, p)) return e;
    // Files older than version 11 get the restriction flag of implicit items cleared.
    if (version < 11 && (p.kind == KindCode(ItemKind::Implicit) || p.kind == KindCode(ItemKind::Implicit3D)))
        p.RestrictionActive() = 0;
    const int16_t attachments = in.I16();
    // A negative count fails the reader, and the loop's in.ok() test then stops it.
    if (attachments < 0) in.Fail();
    for (int i = 0; i < attachments && in.ok(); ++i) {
        ItemAttachment a;
        // An attachment that fails to unpack is left out of the list and reading goes on.
        if (UnpackItemAttachment(in, a) == err::kOk) p.attachments.push_back(std::move(a));
    }
    const int16_t results = in.I16();
    if (results < 0) in.Fail();
    for (int i = 0; i < results && in.ok(); ++i) {
        ItemResult r;
        if (UnpackItemResult(in, r) == err::kOk) p.results.push_back(std::move(r));
    }
    for (std::string& t : p.texts) t = in.CountedString(kItemTextCapacity);
    std::string n;
    // The name is read in the same width as written but kept to at most 20 characters.
    if (nameLength > 0) n = in.FixedText(static_cast<std::size_t>(nameLength) + 1).substr(0, 20);
    // On any failure both outputs are left as they were.
    if (!in.ok()) return in.error();
    item = std::move(p);
    name = std::move(n);
    return err::kOk;
}

}  // namespace zv
