/*
 * Constants shared by the metafile writer and reader: record type numbers, the header signature,
 * the object handles the writer uses, the stock object handles, and two small tables mapping the
 * program's pen styles and raster operations to their metafile codes. The inline lookups search
 * those tables in both directions. Each falls back to a solid pen or a copy operation when nothing
 * matches, so a value outside a table never fails a read or a write.
 */
#pragma once
// Record numbers and constants of the enhanced-metafile format, shared by the
// writer and the reader.
#include <cstdint>
#include <cstring>

#include "platform/DC.h"

namespace zv::platform::emf {

inline constexpr uint32_t kHeader = 1, kPolygon = 3, kPolyline = 4, kEof = 14, kSetPixelV = 15, kSetBkMode = 18,
                          kSetROP2 = 20, kSetTextAlign = 22, kSetTextColor = 24, kSetBkColor = 25,
                          kMoveToEx = 27, kIntersectClipRect = 30, kSelectObject = 37, kCreatePen = 38,
                          kCreateBrushIndirect = 39, kDeleteObject = 40, kEllipse = 42, kRectangle = 43, kArc = 45,
                          kLineTo = 54, kExtSelectClipRgn = 75, kStretchDIBits = 81, kExtCreateFontIndirectW = 82,
                          kExtTextOutW = 84, kPolygon16 = 86, kPolyline16 = 87;
// Stored at offset 40 of the header record; the reader rejects a file whose header does not carry
// it there.
inline constexpr uint32_t kSignature = 0x464D4520;

// Object handles: two alternating slots per kind, one temporary brush.
inline constexpr uint32_t kPenSlot = 1, kBrushSlot = 3, kFontSlot = 5, kTempBrush = 7, kHandles = 8;
// Every stock handle has the top bit set, and the reader uses that bit alone to tell a stock
// object from one the file created.
inline constexpr uint32_t kStockWhiteBrush = 0x80000000, kStockNullBrush = 0x80000005, kStockWhitePen = 0x80000006,
                          kStockBlackPen = 0x80000007, kStockNullPen = 0x80000008, kStockBlackBrush = 0x80000004;

// One row per pen style; the code is what a create-pen record stores as its style.
struct PenCode {
    PenStyle style;
    uint32_t code;
};
inline constexpr PenCode kPenCodes[] = {{PenStyle::Solid, 0}, {PenStyle::Dash, 1}, {PenStyle::Dot, 2},
                                        {PenStyle::DashDot, 3}, {PenStyle::DashDotDot, 4}, {PenStyle::Null, 5}};

// Each operation has two codes: the rop2 goes in a set-raster-op record for lines and shapes, the
// rop3 in a bitmap record.
struct RopCode {
    RasterOp op;
    uint32_t rop2;
    uint32_t rop3;
};
inline constexpr RopCode kRopCodes[] = {{RasterOp::Copy, 13, 0x00CC0020},
                                        {RasterOp::Xor, 7, 0x00660046},
                                        {RasterOp::NotXor, 10, 0x00990066},
                                        {RasterOp::Invert, 6, 0x00550009}};

// An unknown style writes code 0, the same as Solid.
inline uint32_t PenStyleCode(PenStyle s) {
    for (const PenCode& p : kPenCodes) if (p.style == s) return p.code;
    return 0;
}
inline PenStyle PenStyleOf(uint32_t code) {
    // Only the low four bits are compared, so style flags stored in higher bits of the same field
    // are ignored.
    for (const PenCode& p : kPenCodes) if (p.code == (code & 0x0f)) return p.style;
    return PenStyle::Solid;
}
inline uint32_t Rop2Of(RasterOp op) {
    for (const RopCode& r : kRopCodes) if (r.op == op) return r.rop2;
    // 13 and 0x00CC0020 are the Copy row's codes, so unknown operations act as a copy in both
    // directions.
    return 13;
}
inline uint32_t Rop3Of(RasterOp op) {
    for (const RopCode& r : kRopCodes) if (r.op == op) return r.rop3;
    return 0x00CC0020;
}
inline RasterOp RopOf2(uint32_t rop2) {
    for (const RopCode& r : kRopCodes) if (r.rop2 == rop2) return r.op;
    return RasterOp::Copy;
}
inline RasterOp RopOf3(uint32_t rop3) {
    for (const RopCode& r : kRopCodes) if (r.rop3 == rop3) return r.op;
    return RasterOp::Copy;
}

}  // namespace zv::platform::emf
