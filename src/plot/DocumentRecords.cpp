/*
 * Packs and unpacks the plot layers' trailing-list records field by field, in the same order both
 * ways. Each Unpack fills a local copy and assigns it to `out` only once the reader reports
 * success, so a short or failed read leaves the caller's value untouched. Fixed texts are cut to
 * one byte less than their field, which leaves room for the terminating zero. Passwords are stored
 * through a modular power of each byte.
 */
#include "plot/DocumentRecords.h"


namespace zv {

namespace {

constexpr std::size_t kLinkBytes = 4;
constexpr std::size_t kDefinitionPointerBytes = 16;
constexpr std::size_t kDefinitionReservedBytes = 40;
constexpr std::size_t kUserFormulaBytes = 61;
constexpr std::size_t kUserNameBytes = 10;
constexpr int kScramblePrime = 257;
constexpr int kScrambleWrite = 7;
constexpr int kScrambleRead = 183;  // 7 * 183 = 1 mod 256

// Square-and-multiply. Every product stays below 257 * 257 = 66049, so int cannot overflow. For
// example, PowMod(2, 7, 257) takes result 2, then 8, then 128.
int PowMod(int base, int exponent, int modulus) {
    int result = 1;
    base %= modulus;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = result * base % modulus;
        base = base * base % modulus;
    }
    return result;
}

// Zero bytes are left as they are, so the zero padding of a fixed text still ends it after
// mapping.
std::string MapBytes(const std::string& text, int exponent) {
    std::string mapped = text;
    for (char& c : mapped) {
        const int v = static_cast<unsigned char>(c);
        if (v != 0) c = static_cast<char>(PowMod(v, exponent, kScramblePrime));
    }
    return mapped;
}

}  // namespace

void PackEvaluatedText(const EvaluatedText& e, BinaryWriter& out) {
    PackAnnotation(e.annotation, out);
    const EvaluatedDefinition& d = e.definition;
    // The pointer field is written as zeros; reading skips it.
    out.Zeros(kDefinitionPointerBytes);
    for (uint8_t f : d.on) out.U8(f);
    out.I32(d.componentsOn);
    out.I32(d.dashCode);
    for (int32_t v : d.decimals) out.I32(v);
    out.Zeros(kDefinitionReservedBytes);
    for (const std::string& t : d.texts) out.FixedText(t.substr(0, kEvaluatedTextBytes - 1), kEvaluatedTextBytes);
}

// An annotation that fails returns its code before any of the definition is read.
ErrorCode UnpackEvaluatedText(BinaryReader& in, EvaluatedText& out) {
    EvaluatedText e;
    if (const ErrorCode code = UnpackAnnotation(in, e.annotation)) return code;
    EvaluatedDefinition& d = e.definition;
    in.Skip(kDefinitionPointerBytes);
    for (uint8_t& f : d.on) f = in.U8();
    d.componentsOn = in.I32();
    d.dashCode = in.I32();
    for (int32_t& v : d.decimals) v = in.I32();
    in.Skip(kDefinitionReservedBytes);
    for (std::string& t : d.texts) t = in.FixedText(kEvaluatedTextBytes);
    if (!in.ok()) return in.error();
    out = std::move(e);
    return err::kOk;
}

// 2 + 2 + 2 + 1 + 10 + 10 + 2 + 4 + 4 = 37 bytes, which is kShadedRegionBytes.
void PackShadedRegion(const ShadedRegion& r, BinaryWriter& out) {
    out.I16(r.first);
    out.I16(r.relation);
    out.I16(r.code);
    out.U8(r.interval);
    out.Real10(r.left);
    out.Real10(r.right);
    out.I16(r.colour);
    out.Zeros(4 + kLinkBytes);
}

ErrorCode UnpackShadedRegion(BinaryReader& in, ShadedRegion& out) {
    ShadedRegion r;
    r.first = in.I16();
    r.relation = in.I16();
    r.code = in.I16();
    r.interval = in.U8();
    r.left = in.Real10();
    r.right = in.Real10();
    r.colour = in.I16();
    in.Skip(4 + kLinkBytes);
    if (!in.ok()) return in.error();
    out = r;
    return err::kOk;
}

// 61 + 10 + 2 + 4 = 77 bytes, which is kUserFunctionBytes.
void PackUserFunction(const UserFunction& f, BinaryWriter& out) {
    out.FixedText(f.formula.substr(0, kUserFormulaBytes - 1), kUserFormulaBytes);
    out.FixedText(f.name.substr(0, kUserNameBytes - 1), kUserNameBytes);
    out.I16(static_cast<int16_t>(f.kind));
    out.Zeros(kLinkBytes);
}

ErrorCode UnpackUserFunction(BinaryReader& in, UserFunction& out) {
    UserFunction f;
    f.formula = in.FixedText(kUserFormulaBytes);
    f.name = in.FixedText(kUserNameBytes);
    const int16_t kind = in.I16();
    in.Skip(kLinkBytes);
    if (!in.ok()) return in.error();
    // The kind is checked only after the whole record has been read successfully.
    f.kind = kind == 2 ? 2 : 1;
    out = std::move(f);
    return err::kOk;
}

std::string ScramblePassword(const std::string& plain) { return MapBytes(plain, kScrambleWrite); }
std::string UnscramblePassword(const std::string& stored) { return MapBytes(stored, kScrambleRead); }

}  // namespace zv
