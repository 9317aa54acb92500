// The small records an item owns: analysis results and attachments.
#include <algorithm>
#include <cmath>

#include "plot/PlotItem.h"

namespace zv {

// Writes the result in a fixed order: key, each value via Real10, a 30-byte label, the count and
// four zero bytes. UnpackItemResult reads them back in the same order.
void PackItemResult(const ItemResult& r, BinaryWriter& out) {
    out.I16(r.key);
    for (Real v : r.values) out.Real10(v);
    out.FixedText(r.label, 30);
    out.I16(r.count);
    out.Zeros(4);  // link
}

// Reads into a local copy and assigns it to `out` only if the reader is still ok, so on short
// input `out` keeps its old contents.
ErrorCode UnpackItemResult(BinaryReader& in, ItemResult& out) {
    ItemResult r;
    r.key = in.I16();
    for (Real& v : r.values) v = in.Real10();
    r.label = in.FixedText(30);
    r.count = in.I16();
    in.Skip(4);
    if (!in.ok()) return in.error();
    // A count outside 1..4 becomes 4, so 0 or 7 both read as 4. This matches the clamp
    // AddItemResult applies before it indexes the values.
    if (r.count < 1 || r.count > 4) r.count = 4;
    out = std::move(r);
    return err::kOk;
}

// Returns false and adds nothing when an existing result has the same key and its first n values
// each lie within kCoordEps of the new ones. Otherwise the new result is inserted at the front, so
// the newest comes first.
bool AddItemResult(PlotItem& item, const ItemResult& result) {
    // n comes from the new result's count, so a count of 2 compares only the first two values and
    // ignores any difference in the last two.
    const int n = std::clamp<int>(result.count, 1, 4);
    for (const ItemResult& old : item.results) {
        if (old.key != result.key) continue;
        bool same = true;
        for (int i = 0; i < n && same; ++i) same = std::fabs(old.values[i] - result.values[i]) <= kCoordEps;
        if (same) return false;
    }
    item.results.insert(item.results.begin(), result);
    return true;
}

// Attachments whose type is above 1000 also carry their formulas as counted strings after the
// fixed part. The reader applies the same test to the type it has just read, so both sides must
// use the same threshold.
void PackItemAttachment(const ItemAttachment& a, BinaryWriter& out) {
    out.Real10(a.start.x);
    out.Real10(a.start.y);
    out.Real10(a.start.z);
    out.I16(a.type);
    out.U8(a.mode);
    out.Real10(a.tStart);
    out.Real10(a.tEnd);
    out.I16(a.engine1);
    out.I16(a.engine2);
    out.Real10(a.parameterValue);
    out.Real10(a.engineValue);
    out.I16(a.serial);
    out.I16(a.colour);
    out.I16(a.penWidth);
    out.I16(a.lineStyle);
    for (int16_t v : a.velocityTrees) out.I16(v);
    out.Zeros(4);
    if (a.type > 1000)
        for (const std::string& f : a.formulas) out.CountedString(f);
}

ErrorCode UnpackItemAttachment(BinaryReader& in, ItemAttachment& out) {
    ItemAttachment a;
    a.start.x = in.Real10();
    a.start.y = in.Real10();
    a.start.z = in.Real10();
    a.type = in.I16();
    a.mode = in.U8();
    a.tStart = in.Real10();
    a.tEnd = in.Real10();
    a.engine1 = in.I16();
    a.engine2 = in.I16();
    a.parameterValue = in.Real10();
    a.engineValue = in.Real10();
    a.serial = in.I16();
    a.colour = in.I16();
    a.penWidth = in.I16();
    a.lineStyle = in.I16();
    for (int16_t& v : a.velocityTrees) v = in.I16();
    in.Skip(4);
    if (a.type > 1000)
        for (std::string& f : a.formulas) f = in.CountedString(kItemTextCapacity);
    // Checked once, after every read. `out` changes only when the whole record, formulas included,
    // was read without error.
    if (!in.ok()) return in.error();
    out = std::move(a);
    return err::kOk;
}

}  // namespace zv
