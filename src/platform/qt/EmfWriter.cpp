// Writes a Picture as an enhanced metafile: the header, one record (or a few)
// per drawing operation, the end record.
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>

#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/qt/Emf.h"
#include "platform/qt/ImageImpl.h"
#include "platform/qt/PictureImpl.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

using namespace emf;

// A growing little-endian byte buffer that also frames records and counts how many have been
// closed.
class Out {
public:
    std::vector<uint8_t> bytes;
    uint32_t records = 0;

    // Writes the type and a zero size and returns where the record starts; the matching End closes
    // it.
    size_t Begin(uint32_t type) {
        size_t start = bytes.size();
        U32(type);
        U32(0);  // size, filled by End
        return start;
    }
    void End(size_t start) {
        while ((bytes.size() - start) % 4) bytes.push_back(0);
        Patch(start + 4, static_cast<uint32_t>(bytes.size() - start));
        ++records;
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U16(uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void U8(uint8_t v) { bytes.push_back(v); }
    // Copies the float's bits unchanged as a 32-bit value.
    void F32(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        U32(u);
    }
    void Patch(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void Rect(int l, int t, int r, int b) {
        I32(l);
        I32(t);
        I32(r);
        I32(b);
    }
    void Simple(uint32_t type, std::initializer_list<int32_t> values) {
        size_t s = Begin(type);
        for (int32_t v : values) I32(v);
        End(s);
    }
};

struct Bounds {
    // Starts inverted so Empty holds until the first point is added.
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    void Add(int x, int y) {
        l = std::min(l, x);
        t = std::min(t, y);
        r = std::max(r, x);
        b = std::max(b, y);
    }
    bool Empty() const { return l > r; }
};

// Tracks the objects selected so that temporary ones can be undone.
struct Writer {
    Out out;
    Bounds bounds;
    // Handle now selected for each kind; the writer creates at most two handles per kind and uses
    // each in turn.
    uint32_t penSlot = 0, brushSlot = 0, fontSlot = 0;  // 0: the stock default
    RasterOp rop = RasterOp::Copy;
    // The current font, kept so that text extents can be measured with it.
    LogFont font;

    // Creates the new object in whichever of the two slots is not in use, selects it, and only
    // then deletes the old one, so the selected handle is never deleted. Pens go 0 → 1, then 2
    // (deleting 1), then 1 (deleting 2).
    void SelectNew(uint32_t& slot, uint32_t first, auto create) {
        uint32_t next = slot == first ? first + 1 : first;
        create(next);
        out.Simple(kSelectObject, {static_cast<int32_t>(next)});
        if (slot) out.Simple(kDeleteObject, {static_cast<int32_t>(slot)});
        slot = next;
    }

    void CreatePen(uint32_t handle, uint32_t style, int width, uint32_t color) {
        // Handle, style, width, a zero field, then colour, at the offsets EmfReader reads.
        out.Simple(kCreatePen, {static_cast<int32_t>(handle), static_cast<int32_t>(style), width, 0, static_cast<int32_t>(color)});
    }
    void CreateBrush(uint32_t handle, uint32_t style, uint32_t color) {
        out.Simple(kCreateBrushIndirect, {static_cast<int32_t>(handle), static_cast<int32_t>(style), static_cast<int32_t>(color), 0});
    }
    // Five 32-bit sizes, then eight single bytes, then the face as kFaceSize UTF-16 units padded
    // with zeros; a longer face is cut to fit.
    void CreateFont(uint32_t handle, const LogFont& f) {
        size_t s = out.Begin(kExtCreateFontIndirectW);
        out.U32(handle);
        for (int32_t v : {f.height, f.width, f.escapement, f.orientation, f.weight}) out.I32(v);
        for (uint8_t v : {f.italic, f.underline, f.strikeOut, f.charset, f.outPrecision, f.clipPrecision, f.quality, f.pitchAndFamily})
            out.U8(v);
        QString face = qt::ToQ(f.FaceName());
        for (int i = 0; i < LogFont::kFaceSize; ++i) out.U16(i < face.size() ? face[i].unicode() : 0);
        out.End(s);
    }
    // Rectangle operations exclude their right and bottom edges, so the bounds take one less
    // there.
    void Box(const std::vector<int32_t>& v) {
        bounds.Add(v[0], v[1]);
        bounds.Add(v[2] - 1, v[3] - 1);
    }

    // Each byte of the text is measured alone with the current font on a 1-by-1 scratch image; the
    // widths become the spacing array and their sum the text's width.
    void Text(const PictureOp& op) {
        QString text = qt::ToQ(op.text);
        Image scratch(1, 1);
        DC measure(scratch);
        measure.SetFont(font);
        std::vector<int32_t> dx;
        int total = 0;
        for (char c : op.text) {
            int w = measure.TextExtent(std::string(1, c)).width;
            dx.push_back(w);
            total += w;
        }
        bounds.Add(op.v[0], op.v[1]);
        bounds.Add(op.v[0] + total, op.v[1] + measure.GetTextMetrics().height);
        size_t s = out.Begin(kExtTextOutW);
        out.Rect(op.v[0], op.v[1], op.v[0] + total, op.v[1] + measure.GetTextMetrics().height);
        out.U32(1);  // compatible graphics mode
        out.F32(0);
        out.F32(0);
        out.I32(op.v[0]);
        out.I32(op.v[1]);
        out.U32(static_cast<uint32_t>(text.size()));
        // 8 bytes of type and size, 16 of bounds, 4 of mode and 8 of scales come before the text
        // fields: reference point at 36, count at 44, string offset at 48, options at 52,
        // rectangle at 56 and spacing offset at 72, so the string starts at 76.
        const uint32_t stringOffset = 76;
        uint32_t stringBytes = static_cast<uint32_t>(text.size()) * 2;
        // The string is padded to 4 bytes: 3 characters take 6 bytes, rounded to 8, so the spacing
        // array starts at 84.
        uint32_t dxOffset = stringOffset + ((stringBytes + 3) / 4) * 4;
        out.U32(stringOffset);
        out.U32(0);  // options
        out.Rect(0, 0, -1, -1);
        out.U32(dxOffset);
        for (QChar ch : text) out.U16(ch.unicode());
        while ((out.bytes.size() - s) % 4) out.U8(0);
        for (int32_t w : dx) out.I32(w);
        out.End(s);
    }

    // Empty images write no record and do not grow the bounds.
    void Blit(const PictureOp& op) {
        const QImage& q = op.image->impl().image;
        int w = q.width(), h = q.height();
        if (w <= 0 || h <= 0) return;
        Box(op.v);
        size_t s = out.Begin(kStretchDIBits);
        out.Rect(op.v[0], op.v[1], op.v[2] - 1, op.v[3] - 1);
        out.I32(op.v[0]);
        out.I32(op.v[1]);
        out.I32(0);
        out.I32(0);
        out.I32(w);
        out.I32(h);
        // The fixed fields end at 80, where the 40-byte bitmap header starts; the pixel bits
        // follow it at 120, each pixel taking 4 bytes.
        out.U32(80);                                   // header
        out.U32(40);
        out.U32(120);                                  // bits
        out.U32(static_cast<uint32_t>(w * h * 4));
        out.U32(0);                                    // RGB colours
        out.U32(Rop3Of(static_cast<RasterOp>(op.v[4])));
        // The destination size; the source size above is the whole image.
        out.I32(op.v[2] - op.v[0]);
        out.I32(op.v[3] - op.v[1]);
        out.U32(40);
        out.I32(w);
        out.I32(h);                                    // bottom-up rows
        out.U16(1);
        out.U16(32);
        out.U32(0);
        out.U32(static_cast<uint32_t>(w * h * 4));
        out.I32(3780);
        out.I32(3780);
        out.U32(0);
        out.U32(0);
        // Rows go last to first, as a positive height requires, each pixel as blue, green, red and
        // a zero byte: the 32-bit form EmfReader decodes.
        for (int y = h - 1; y >= 0; --y) {
            const auto* row = reinterpret_cast<const QRgb*>(q.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                out.U8(static_cast<uint8_t>(qBlue(row[x])));
                out.U8(static_cast<uint8_t>(qGreen(row[x])));
                out.U8(static_cast<uint8_t>(qRed(row[x])));
                out.U8(0);
            }
        }
        out.End(s);
    }

    // Writes the records for one picture operation and grows the bounds for those that draw.
    void Op(const PictureOp& op) {
        const std::vector<int32_t>& v = op.v;
        switch (op.kind) {
            case OpKind::SetPen:
                SelectNew(penSlot, kPenSlot, [&](uint32_t h) { CreatePen(h, PenStyleCode(static_cast<PenStyle>(v[0])), v[1], static_cast<uint32_t>(v[2])); });
                break;
            case OpKind::SetBrush:
                SelectNew(brushSlot, kBrushSlot, [&](uint32_t h) {
                    CreateBrush(h, static_cast<BrushStyle>(v[0]) == BrushStyle::Hollow ? 1u : 0u, static_cast<uint32_t>(v[1]));
                });
                break;
            case OpKind::SetFont:
                font = op.font;
                SelectNew(fontSlot, kFontSlot, [&](uint32_t h) { CreateFont(h, op.font); });
                break;
            case OpKind::SetTextColor: out.Simple(kSetTextColor, {v[0]}); break;
            case OpKind::SetBkColor: out.Simple(kSetBkColor, {v[0]}); break;
            // Transparent is written as 1 and every other mode as 2.
            case OpKind::SetBkMode: out.Simple(kSetBkMode, {static_cast<BkMode>(v[0]) == BkMode::Transparent ? 1 : 2}); break;
            case OpKind::SetTextAlign: out.Simple(kSetTextAlign, {v[0]}); break;
            case OpKind::SetRop:
                rop = static_cast<RasterOp>(v[0]);
                out.Simple(kSetROP2, {static_cast<int32_t>(Rop2Of(rop))});
                break;
            case OpKind::SetClip:
                // The clip is reset before each intersect so clip rectangles do not narrow each
                // other.
                out.Simple(kExtSelectClipRgn, {0, 5});
                out.Simple(kIntersectClipRect, {v[0], v[1], v[2], v[3]});
                break;
            case OpKind::ClearClip: out.Simple(kExtSelectClipRgn, {0, 5}); break;
            case OpKind::MoveTo: out.Simple(kMoveToEx, {v[0], v[1]}); break;
            case OpKind::LineTo:
                bounds.Add(v[0], v[1]);
                out.Simple(kLineTo, {v[0], v[1]});
                break;
            case OpKind::Polyline:
            case OpKind::PolylineFine:
            case OpKind::Polygon: {
                // A metafile holds whole units: fine points are rounded to them.
                std::vector<int32_t> units;
                // The first value is how many parts make a unit, and the points follow it. With 4
                // parts a coordinate of 10 becomes lround(2.5) = 3. The result is written as an
                // ordinary polyline.
                if (op.kind == OpKind::PolylineFine) {
                    const double parts = v[0];
                    for (size_t i = 1; i < v.size(); ++i) units.push_back(static_cast<int32_t>(std::lround(v[i] / parts)));
                }
                const std::vector<int32_t>& c = op.kind == OpKind::PolylineFine ? units : v;
                Bounds b;
                // Each record carries its own bounding box, and the points also grow the whole
                // picture's bounds.
                for (size_t i = 0; i + 1 < c.size(); i += 2) b.Add(c[i], c[i + 1]), bounds.Add(c[i], c[i + 1]);
                // Points are always written 32-bit, never in the 16-bit forms.
                size_t s = out.Begin(op.kind == OpKind::Polygon ? kPolygon : kPolyline);
                out.Rect(b.l, b.t, b.r, b.b);
                out.U32(static_cast<uint32_t>(c.size() / 2));
                for (int32_t x : c) out.I32(x);
                out.End(s);
                break;
            }
            case OpKind::Rectangle: Box(v), out.Simple(kRectangle, {v[0], v[1], v[2], v[3]}); break;
            case OpKind::Ellipse: Box(v), out.Simple(kEllipse, {v[0], v[1], v[2], v[3]}); break;
            case OpKind::Arc: Box(v), out.Simple(kArc, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]}); break;
            case OpKind::FillRect: {
                // A solid rectangle without an outline, drawn as a copy; then the
                // window's own pen, brush and raster operation come back.
                Box(v);
                // Drawn with a temporary brush of the colour in v[4], no pen and a copy operation,
                // with the rectangle one unit larger to the right and bottom.
                CreateBrush(kTempBrush, 0, static_cast<uint32_t>(v[4]));
                out.Simple(kSelectObject, {static_cast<int32_t>(kTempBrush)});
                out.Simple(kSelectObject, {static_cast<int32_t>(kStockNullPen)});
                out.Simple(kSetROP2, {static_cast<int32_t>(Rop2Of(RasterOp::Copy))});
                out.Simple(kRectangle, {v[0], v[1], v[2] + 1, v[3] + 1});
                // Before any pen or brush was set, the stock black pen and white brush are
                // reselected in their place.
                out.Simple(kSelectObject, {static_cast<int32_t>(penSlot ? penSlot : kStockBlackPen)});
                out.Simple(kSelectObject, {static_cast<int32_t>(brushSlot ? brushSlot : kStockWhiteBrush)});
                out.Simple(kSetROP2, {static_cast<int32_t>(Rop2Of(rop))});
                // The temporary brush is deleted only after the window's brush is selected again,
                // so it is never deleted while selected.
                out.Simple(kDeleteObject, {static_cast<int32_t>(kTempBrush)});
                break;
            }
            case OpKind::SetPixel:
                bounds.Add(v[0], v[1]);
                out.Simple(kSetPixelV, {v[0], v[1], v[2]});
                break;
            case OpKind::TextOut: Text(op); break;
            case OpKind::StretchBlt:
                if (op.image) Blit(op);
                break;
        }
    }
};

// The device a metafile is made for: the screen, in pixels and in whole
// millimetres as the header stores them.
struct ReferenceDevice {
    QSize pixels;
    QSizeF mm;
};

// Without a screen, 1024 by 768 pixels and 320 by 240 mm are used. A screen reporting no physical
// size is taken as 96 dpi: 1920 pixels give 1920 × 25.4 / 96 = 508 mm. Millimetres are rounded and
// at least 1.
ReferenceDevice Reference() {
    EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize pixels = screen ? screen->size() : QSize(1024, 768);
    QSizeF mm = screen ? screen->physicalSize() : QSizeF(320, 240);
    if (mm.width() <= 0 || mm.height() <= 0) mm = QSizeF(pixels.width() * 25.4 / 96, pixels.height() * 25.4 / 96);
    return {pixels, QSizeF(std::max(1.0, std::round(mm.width())), std::max(1.0, std::round(mm.height())))};
}

}  // namespace

Rect Picture::EmfFrame(Size pixels) {
    const ReferenceDevice d = Reference();
    // 0.01 mm per pixel: 508 mm over 1920 pixels gives about 26.46, so 800 pixels make a frame
    // about 21167 wide.
    const double kx = 100.0 * d.mm.width() / d.pixels.width(), ky = 100.0 * d.mm.height() / d.pixels.height();
    return {0, 0, static_cast<int>(std::lround(pixels.width * kx)), static_cast<int>(std::lround(pixels.height * ky))};
}

std::vector<uint8_t> Picture::ToEmf(const Rect& frame, const std::string& description) const {
    EnsureApplication();
    Writer w;
    // Header first; sizes and counts are patched at the end.
    size_t h = w.out.Begin(kHeader);
    // The bounds are patched after the operations; with nothing drawn they stay 0, 0, -1, -1.
    w.out.Rect(0, 0, -1, -1);                                   // bounds
    w.out.Rect(frame.left, frame.top, frame.right, frame.bottom);
    w.out.U32(kSignature);
    w.out.U32(0x00010000);
    w.out.U32(0);                                               // bytes
    w.out.U32(0);                                               // records
    // The handle count, then a reserved zero.
    w.out.U16(kHandles);
    w.out.U16(0);
    QString text = qt::ToQ(description);
    w.out.U32(static_cast<uint32_t>(text.size()));
    // The fixed header fields end at 108, where the description starts; with no description the
    // offset is 0.
    w.out.U32(text.isEmpty() ? 0 : 108);
    w.out.U32(0);                                               // palette
    const ReferenceDevice device = Reference();
    const QSize pixels = device.pixels;
    const QSizeF mm = device.mm;
    // Device pixels at 72 and millimetres at 80, the fields FromEmf uses to size the picture.
    w.out.I32(pixels.width());
    w.out.I32(pixels.height());
    w.out.I32(static_cast<int32_t>(std::lround(mm.width())));
    w.out.I32(static_cast<int32_t>(std::lround(mm.height())));
    w.out.U32(0);
    w.out.U32(0);
    w.out.U32(0);
    // The same size in micrometres, at offsets 100 and 104.
    w.out.I32(static_cast<int32_t>(std::lround(mm.width() * 1000)));
    w.out.I32(static_cast<int32_t>(std::lround(mm.height() * 1000)));
    for (QChar c : text) w.out.U16(c.unicode());
    w.out.End(h);

    // Operations are written in picture order, since each select and delete depends on the ones
    // before it.
    for (const PictureOp& op : impl_->ops) w.Op(op);

    size_t e = w.out.Begin(kEof);
    // No palette entries, an offset of 16, and the record's own size of 20 repeated at its end.
    w.out.U32(0);
    w.out.U32(16);
    w.out.U32(20);
    w.out.End(e);

    if (!w.bounds.Empty()) {
        // Bounds lie inside the header record, after its type and size.
        w.out.Patch(8, static_cast<uint32_t>(w.bounds.l));
        w.out.Patch(12, static_cast<uint32_t>(w.bounds.t));
        w.out.Patch(16, static_cast<uint32_t>(w.bounds.r));
        w.out.Patch(20, static_cast<uint32_t>(w.bounds.b));
    }
    // The byte and record totals are patched last; the count includes the header and end records,
    // as both were closed with End.
    w.out.Patch(48, static_cast<uint32_t>(w.out.bytes.size()));
    w.out.Patch(52, w.out.records);
    return w.out.bytes;
}

// Gives false if the file cannot be opened or if writing or closing fails; closing first makes
// flush errors count.
bool Picture::SaveEmf(const std::string& path, const Rect& frame, const std::string& description) const {
    std::vector<uint8_t> bytes = ToEmf(frame, description);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

}  // namespace zv::platform
