/*
 * Writes and reads the window-state header. It starts with a fixed run of 32-bit fields, followed
 * by the font table, a reserved block, the role indices and the colour words. Writing takes its
 * counts from the program's own tables. Reading takes them from the file, checks each against the
 * bytes left before looping, and keeps only the entries that fit the window's tables. The read
 * fills a copy of the state, which replaces the caller's only when the input stayed readable and
 * the version is positive.
 */
#include "layers/WindowStateHeader.h"

#include <algorithm>
#include <array>

namespace zv {

namespace {

// The 17 reserved 32-bit words are written as zeros and skipped on reading.
constexpr std::size_t kReservedBytes = 4 * 17;
// A stored font takes these bytes spread over the three font loops, which is used to bound the
// font count.
constexpr std::size_t kFontEntryBytes = 4 + kLogFontBytes + 4;  // size, record, colour

// The inches are rounded to hundredths: 2.54 becomes 254.
int32_t Hundredths(Real inches) { return RoundToInt(inches * 100); }

// A stored count as the number of entries present in the file: negative
// counts hold nothing. When the entries cannot all be there the input is
// damaged, which stops the reading before any long loop.
int StoredCount(BinaryReader& in, int32_t count, std::size_t entryBytes) {
    if (count <= 0) return 0;
    // Dividing the remaining bytes, instead of multiplying the count, cannot overflow. For
    // example, a count of 1000 with 40 bytes left and 4-byte entries fails, because 1000 > 10.
    if (static_cast<std::size_t>(count) > in.remaining() / entryBytes) {
        in.Fail();
        return 0;
    }
    return count;
}

}  // namespace

void WriteWindowStateHeader(BinaryWriter& out, int32_t kindCode, const WindowState& state) {
    const WindowPlacement& p = state.placement;
    const PrintFormat& print = state.print;
    // The reader expects exactly this order; the last word is always written as 0.
    for (int32_t v : {kindCode,
                      kDocumentVersion,
                      p.x,
                      p.y,
                      p.width,
                      p.height,
                      int32_t{p.maximised},
                      int32_t{state.colourEdit},
                      int32_t{kColourCount},
                      Hundredths(print.scale),
                      Hundredths(print.width),
                      Hundredths(print.left),
                      Hundredths(print.top),
                      int32_t{print.frame},
                      int32_t{print.colourPrinter},
                      int32_t{kFontRoleCount},
                      int32_t{kColourRoleCount},
                      kColourStamp1,
                      kColourStamp2,
                      int32_t{0}})
        out.I32(v);
    // The fonts are stored column by column: all sizes, then all records, then all colours. The
    // reader reads them back in the same order.
    for (const FontRole& f : state.fonts) out.I32(f.points);
    for (const FontRole& f : state.fonts) WriteLogFont(out, f.record);
    for (const FontRole& f : state.fonts) out.U32(f.colour);
    out.Zeros(kReservedBytes);
    for (int16_t index : state.roles.index) out.I16(index);
    for (ColourWord c : state.colours.Entries()) out.U32(c);
}

int32_t ReadWindowStateHeader(BinaryReader& in, int32_t ownKind, WindowState& state) {
    const int32_t kind = in.I32();
    const int32_t version = in.I32();
    WindowState next = state;
    WindowPlacement& p = next.placement;
    p.x = in.I32();
    p.y = in.I32();
    p.width = in.I32();
    p.height = in.I32();
    p.maximised = in.I32() != 0;
    next.colourEdit = in.I32() != 0;
    const int32_t colourCount = in.I32();
    const int32_t scale = in.I32();
    const int32_t width = in.I32();
    const int32_t left = in.I32();
    const int32_t top = in.I32();
    next.print.frame = in.I32() != 0;
    next.print.colourPrinter = in.I32() != 0;
    const int32_t fontCount = in.I32();
    const int32_t roleCount = in.I32();
    const int32_t stamp1 = in.I32();
    const int32_t stamp2 = in.I32();
    in.I32();
    // The kind is checked only after the fixed block has been read. On a foreign or short header,
    // the caller's state is untouched.
    if (!in.ok() || kind != ownKind) return 0;

    // Any other scale comes back from hundredths: 150 becomes 1.5.
    next.print.scale = scale == 0 ? -1 / 2.54L : scale / 100.0L;
    next.print.width = width / 100.0L;
    next.print.left = left / 100.0L;
    next.print.top = top / 100.0L;

    const int fonts = StoredCount(in, fontCount, kFontEntryBytes);
    for (int i = 0; i < fonts; ++i) {
        const int32_t points = in.I32();
        // Entries beyond the window's fonts are still read, which keeps the reader's position in
        // step with the file.
        if (i < kFontRoleCount) next.fonts[static_cast<std::size_t>(i)].points = points;
    }
    for (int i = 0; i < fonts; ++i) {
        const LogFont record = ReadLogFont(in);
        if (i < kFontRoleCount) next.fonts[static_cast<std::size_t>(i)].record = record;
    }
    for (int i = 0; i < fonts; ++i) {
        // The top byte is masked off, leaving only the 24 colour bits.
        const ColourWord colour = in.U32() & 0x00FFFFFFu;
        if (i < kFontRoleCount) next.fonts[static_cast<std::size_t>(i)].colour = colour;
    }
    in.Skip(kReservedBytes);
    const int roles = StoredCount(in, roleCount, 2);
    for (int i = 0; i < roles; ++i) {
        const int16_t index = in.I16();
        // A stored index that the table rejects leaves that role's current index in place.
        if (i < kColourRoleCount && ColourTable::ValidIndex(index))
            next.roles.index[static_cast<std::size_t>(i)] = index;
    }
    const int colours = StoredCount(in, colourCount, 4);
    // The buffer starts zeroed, and only the first min(colours, kColourCount) words are loaded
    // from it.
    std::array<ColourWord, kColourCount> table{};
    for (int i = 0; i < colours; ++i) {
        const ColourWord c = in.U32();
        if (i < kColourCount) table[static_cast<std::size_t>(i)] = c;
    }
    // A failure in the variable part also leaves the caller's state unchanged.
    if (!in.ok()) return 0;
    if (colours > 0 && stamp1 == kColourStamp1 && stamp2 == kColourStamp2)
        next.colours.Load(table.data(), std::min(colours, kColourCount));
    // A version of 0 or less is still returned, but the state is not replaced.
    if (version > 0) state = std::move(next);
    return version;
}

}  // namespace zv
