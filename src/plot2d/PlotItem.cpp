#include "plot2d/PlotItem.h"

#include <cmath>
#include <type_traits>

namespace zv {
namespace {

// The stored record in order. One list serves writing and reading, so the
// two can never disagree about an offset. `V` has I16, U8 and R (real) calls
// taking a reference, and Points(item) for the span 281..460, which a
// polynomial uses for its defining points.
template <class Item, class V>
void VisitRecord(Item& p, V& v) {
    v.I16(p.kind);
    v.I16(p.derivation);
    v.I16(p.source);
    v.I16(p.raw.at6);
    v.I16(p.taylorDegree);
    v.I16(p.raw.at10);
    v.I16(p.density);
    v.I16(p.raw.at14);
    v.I16(p.raw.at16);
    v.I16(p.fieldLength);
    v.I16(p.colour2);
    v.I16(p.colour3);
    v.I16(p.raw.at24);
    v.I16(p.mappingValue);
    v.I16(p.familyDelay);
    v.I16(p.arrowSizeLess10);
    v.I16(p.raw.at32);
    v.I16(p.webSteps);
    v.I16(p.raw.at36);
    v.I16(p.raw.at38);
    v.I16(p.familyParameter);
    v.I16(p.familySteps);
    v.I16(p.tableRows);
    for (auto* b : {&p.isFamily, &p.lockedInterval, &p.visible, &p.densityAt, &p.raw.at50, &p.raw.at51,
                    &p.windowLimit, &p.fieldTimeFree, &p.raw.at54, &p.raw.at55, &p.raw.at56, &p.raw.at57, &p.raw.at58,
                    &p.raw.at59, &p.raw.at60})
        v.U8(*b);
    for (auto* r : {&p.raw.at61, &p.familyMin, &p.familyMax, &p.tableStart, &p.tableEnd}) v.R(*r);
    for (auto* w : {&p.raw.at111, &p.raw.at113, &p.raw.at115, &p.resolution1, &p.resolution2}) v.I16(*w);
    for (auto* r : {&p.lower, &p.lower2, &p.upper, &p.upper2}) v.R(*r);
    for (auto* c : {&p.boxLo, &p.boxHi, &p.savedBoxLo, &p.savedBoxHi}) {
        v.R(c->x);
        v.R(c->y);
        v.R(c->z);
    }
    if (p.IsPolynomial() && v.PolynomialPoints(p)) {
        // 180 bytes handled by the visitor.
    } else {
        for (auto* r : {&p.raw.at281, &p.raw.at291, &p.raw.at301, &p.raw.at311, &p.raw.at321, &p.raw.at331,
                        &p.raw.at341, &p.raw.at351, &p.raw.at361, &p.arrowT})
            v.R(*r);
        for (auto& r : p.raw.at381) v.R(r);
        for (auto* r : {&p.raw.at431, &p.raw.at441}) v.R(*r);
    }
    v.R(p.raw.at451);
    v.I16(p.colour);
    v.I16(p.penWidth);
    v.I16(p.lineStyle);
}

struct Writer {
    BinaryWriter& out;
    void I16(int16_t v) { out.I16(v); }
    void U8(uint8_t v) { out.U8(v); }
    void R(Real v) { out.Real10(v); }
    bool PolynomialPoints(const PlotItem& p) {
        for (int k = 0; k < kPolynomialPoints; ++k) {
            const Vec3 pt = k < static_cast<int>(p.points.size()) ? p.points[k] : Vec3{};
            out.Real10(pt.x);
            out.Real10(pt.y);
        }
        return true;
    }
};

struct Reader {
    BinaryReader& in;
    void I16(int16_t& v) { v = in.I16(); }
    void U8(uint8_t& v) { v = in.U8(); }
    void R(Real& v) { v = in.Real10(); }
    bool PolynomialPoints(PlotItem& p) {
        // The fields under the points keep their defaults for a polynomial.
        p.points.resize(kPolynomialPoints);
        for (auto& pt : p.points) {
            pt.x = in.Real10();
            pt.y = in.Real10();
            pt.z = 0;
        }
        return true;
    }
};

// Reading a value a dialog would refuse gives the built-in default back.
template <class T>
void KeepWithin(T& v, long lo, long hi, T fallback) {
    if (v < lo || v > hi) v = fallback;
}

void Repair(PlotItem& p, const PlotItem& d) {
    if (p.density == 0 || p.density > 10000 || p.density < -10000) p.density = d.density;
    KeepWithin<int16_t>(p.raw.at14, 1, 100, d.raw.at14);
    KeepWithin<int16_t>(p.fieldLength, 1, 400, d.fieldLength);
    KeepWithin<int16_t>(p.familyParameter, 1, 17, d.familyParameter);
    KeepWithin<int16_t>(p.familySteps, -4000, 4000, d.familySteps);
    KeepWithin<int16_t>(p.familyDelay, 0, 32750, d.familyDelay);
    KeepWithin<int16_t>(p.tableRows, 1, 1000, d.tableRows);
    KeepWithin<int16_t>(p.penWidth, 1, 30, d.penWidth);
    KeepWithin<int16_t>(p.lineStyle, -1, 4, d.lineStyle);
    for (auto* b : {&p.isFamily, &p.lockedInterval, &p.visible, &p.densityAt, &p.raw.at50, &p.raw.at51,
                    &p.windowLimit, &p.fieldTimeFree, &p.raw.at55, &p.raw.at56, &p.raw.at57, &p.raw.at58, &p.raw.at59,
                    &p.raw.at60})
        if (*b != 0) *b = 1;
    // A non-finite real would poison every loop that samples or scales with it.
    auto fix = [&](Real& v, const Real& def) {
        if (!std::isfinite(v)) v = def;
    };
    fix(p.familyMin, d.familyMin);
    fix(p.familyMax, d.familyMax);
    fix(p.tableStart, d.tableStart);
    fix(p.tableEnd, d.tableEnd);
    fix(p.lower, d.lower);
    fix(p.lower2, d.lower2);
    fix(p.upper, d.upper);
    fix(p.upper2, d.upper2);
    auto fix3 = [&](Vec3& v, const Vec3& def) {
        fix(v.x, def.x);
        fix(v.y, def.y);
        fix(v.z, def.z);
    };
    fix3(p.boxLo, d.boxLo);
    fix3(p.boxHi, d.boxHi);
    fix3(p.savedBoxLo, d.savedBoxLo);
    fix3(p.savedBoxHi, d.savedBoxHi);
    // Reserved fields are not read by anything and go back to the file as they came.
    for (auto* r : {&p.raw.at281, &p.raw.at291, &p.raw.at301, &p.raw.at311, &p.raw.at321, &p.raw.at341, &p.raw.at351,
                    &p.arrowT, &p.raw.at431, &p.raw.at441})
        fix(*r, 0);
    for (auto& r : p.raw.at381) fix(r, 0);
    for (auto& pt : p.points) {
        fix(pt.x, 0);
        fix(pt.y, 0);
    }
    if (p.familyMax < p.familyMin) std::swap(p.familyMin, p.familyMax);
    // Curves sample their interval; segments and lines keep a drawn box
    // here, which may be flat.
    const bool sampled = (p.kind >= 201 && p.kind <= 203) || p.kind == 206 || (p.kind >= 301 && p.kind <= 317);
    if (sampled && !(p.upper >= p.lower + kCoordEps)) p.upper = p.lower + 1;
    if (sampled && !(p.upper2 >= p.lower2 + kCoordEps)) p.upper2 = p.lower2 + 1;
}

}  // namespace

PlotItem MakeDefaultItem(int16_t kind) {
    PlotItem p;
    p.kind = kind;
    if (kind == KindCode(ItemKind::Explicit)) {
        p.familyDelay = 50;
        p.webSteps = 10;
    }
    if (kind > 400) p.mappingValue = 4;
    AllocateItemBuffers(p);
    return p;
}

void AllocateItemBuffers(PlotItem& item) {
    const int16_t code = item.IsPolynomial() ? KindCode(ItemKind::Polynomial) : item.kind;
    const KindInfo* info = FindKind(code);
    const ItemBuffers b = info ? info->buffers : ItemBuffers{};
    item.points.resize(static_cast<std::size_t>(b.points));
    item.entries.resize(static_cast<std::size_t>(b.entries));
    item.reals.resize(static_cast<std::size_t>(b.reals));
    item.bytes.resize(static_cast<std::size_t>(b.bytes));
}

PlotItem CloneItem(const PlotItem& item) {
    PlotItem copy;
    static_cast<ItemRecord&>(copy) = item;
    copy.texts = item.texts;
    copy.points = item.points;
    copy.entries = item.entries;
    copy.reals = item.reals;
    copy.bytes = item.bytes;
    copy.attachments = item.attachments;
    copy.results = item.results;
    for (int i = 0; i < kItemTrees; ++i) copy.trees[i] = CopyTree(item.trees[i].get());
    return copy;
}

void PackPlotItem(const PlotItem& item, BinaryWriter& out) {
    Writer w{out};
    VisitRecord(item, w);
    out.Zeros(80);  // the owned pointers: no meaning on file
}

ErrorCode UnpackPlotItem(BinaryReader& in, PlotItem& out) {
    if (in.remaining() < kPlotItemBytes) {
        in.Fail();
        return in.error();
    }
    PlotItem p;
    Reader r{in};
    VisitRecord(p, r);
    in.Skip(80);
    if (!in.ok()) return in.error();
    if (!IsKnownKind(p.kind)) {
        in.Fail();
        return in.error();
    }
    PlotItem d = MakeDefaultItem(p.kind);
    std::vector<Vec3> points = std::move(p.points);
    AllocateItemBuffers(p);
    if (p.IsPolynomial()) {
        // Defining points come from the record; the fields under them are defaults.
        p.points = std::move(points);
    }
    Repair(p, d);
    out = std::move(p);
    return err::kOk;
}

}  // namespace zv
