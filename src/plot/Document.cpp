/*
 * Turns a DocumentState into the binary document format and back. WriteDocument and ReadBody walk
 * the same sequence: settings blocks A, B and C, items, axis names, the protection strings, three
 * parameter tables, reserved bytes, counted lists, pictures, the notebook and the bitmap path. A
 * field added to one side must be added to the other at the same place. Optional sections are
 * announced by words in blocks A and B, which WriteBlocks sets from the state itself. ReadDocument
 * checks the header, then fills a fresh state and hands it to the caller only at the end, so a
 * failure leaves the caller's state as it was.
 */
#include "plot/Document.h"

#include <algorithm>
#include <utility>

#include "plot/DocumentBlocks.h"
#include "plot/ItemArray.h"

namespace zv {

namespace {

// A presence word equal to kBitmapPresent or kEvaluatedPresent means the section follows; any
// other value means it is absent.
constexpr int16_t kBitmapPresent = 137;
constexpr int16_t kEvaluatedPresent = 1945;
constexpr int16_t kEvaluatedAbsent = -1;
// Files below version 11 have RestrictionActive cleared on items of the kinds in kImplicitKinds.
// Files below version 9 have shading codes reduced modulo kShadingPatterns.
constexpr int16_t kOffset50ClearedBefore = 11;
constexpr int32_t kShadingPatternsBefore = 9;
constexpr int kShadingPatterns = 9;
constexpr int kImplicitKinds[] = {204, 305};

// A stored string holds at least its terminating zero and ends with it;
// anything else means the reading went astray.
std::string ReadString(BinaryReader& in, std::size_t bufferSize) {
    // The checks run on a copy of the reader, so CountedString still starts at the length word. A
    // length of 4, for example, must be followed by three bytes and then a zero.
    BinaryReader check = in;
    const int16_t length = check.I16();
    if (length < 1 || !check.Skip(static_cast<std::size_t>(length) - 1) || check.U8() != 0) {
        in.Fail();
        return {};
    }
    return in.CountedString(bufferSize);
}

// The notebook: an unsigned length (text plus its zero), the text, the zero.
std::string ReadNotebook(BinaryReader& in) {
    // The same check on a copy; the length must also be at most kNotebookBuffer.
    BinaryReader check = in;
    const uint16_t length = check.U16();
    if (length < 1 || length > kNotebookBuffer || !check.Skip(std::size_t{length} - 1) || check.U8() != 0) {
        in.Fail();
        return {};
    }
    // Skips the length word already checked, so FixedText reads the text together with its zero.
    in.U16();
    return in.FixedText(length);
}

void WriteNotebook(std::string_view text, BinaryWriter& out) {
    // Cut so that the written length, which counts the zero the reader insists on, is at most
    // kNotebookBuffer.
    text = text.substr(0, kNotebookBuffer - 1);
    out.U16(static_cast<uint16_t>(text.size() + 1));
    out.FixedText(text, text.size() + 1);
}

// The presence words and counts follow what the state holds, so that a
// document always describes its own sections.
void WriteBlocks(const DocumentState& s, BinaryWriter& out) {
    BlockA a = s.a;
    // Top is the last item's index, so an empty document writes -1, the lowest value ReadBody
    // accepts.
    a[AWord::Top] = static_cast<int16_t>(static_cast<int>(s.items.size()) - 1);
    a[AWord::BitmapPresent] = s.StoresBitmapPath() ? kBitmapPresent : 0;
    // WriteItem stores every name in kStoredNameChars + 1 bytes, which ReadBody reads back as
    // nameBytes from this word.
    a[AWord::NameLength] = static_cast<int16_t>(kStoredNameChars);
    // The mask is stored only with a password. WriteDocument writes the protection strings only
    // when both are present, and ReadBody reads them only when this word is non-zero.
    a[AWord::Permission] = s.protection.password.empty() ? 0 : s.protection.mask;
    a[AWord::EvaluatedPresent] = s.StoresEvaluatedTexts() ? kEvaluatedPresent : kEvaluatedAbsent;
    BlockB b = s.b;
    b[BFlag::NoNotebook] = s.StoresNotebook() ? 0 : 1;
    WriteBlockA(a, out);
    WriteBlockB(b, out);
    WriteBlockC(s.c, out);
}

// Field order must match ReadItem: item record, attachment count and records, result count and
// records, texts, then the fixed-width name.
void WriteItem(const DocumentItem& d, BinaryWriter& out) {
    const PlotItem& item = d.item;
    PackPlotItem(item, out);
    out.I16(static_cast<int16_t>(item.attachments.size()));
    for (const ItemAttachment& a : item.attachments) PackItemAttachment(a, out);
    out.I16(static_cast<int16_t>(item.results.size()));
    for (const ItemResult& r : item.results) PackItemResult(r, out);
    // Each text is cut below its capacity so that ReadString's buffer of kItemTextCapacity can
    // take it back.
    for (const std::string& t : item.texts) out.CountedString(t.substr(0, kItemTextCapacity - 1));
    out.FixedText(d.name.substr(0, kStoredNameChars), kStoredNameChars + 1);
}

// Imaginary parts are written only for complex parameters; ReadParameterTable sets them to zero
// otherwise.
void WriteParameterTable(const std::array<Complex, kParameterSlots>& table, bool complex, BinaryWriter& out) {
    for (const Complex& v : table) {
        out.Real10(v.re);
        if (complex) out.Real10(v.im);
    }
}

template <typename Record, typename Pack>
void WriteList(const std::vector<Record>& list, Pack pack, BinaryWriter& out) {
    out.I16(static_cast<int16_t>(list.size()));
    for (const Record& r : list) pack(r, out);
}

// A counted list: a negative count, or more records than the rest of the
// file could hold, is damage found before anything is allocated.
template <typename Record, typename Unpack>
bool ReadList(BinaryReader& in, std::size_t minRecordBytes, Unpack unpack, std::vector<Record>& list) {
    const int16_t count = in.I16();
    if (!in.ok()) return false;
    // Each record needs at least minRecordBytes, so a count larger than remaining / minRecordBytes
    // is refused. With 100 bytes left and 12-byte records, at most 8 fit. A refused count leaves
    // the list untouched.
    if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / minRecordBytes) {
        in.Fail();
        return false;
    }
    list.clear();
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Record r;
        // A record that fails to unpack fails the reader, so damage is reported instead of a short
        // list.
        if (unpack(in, r) != err::kOk) {
            in.Fail();
            return false;
        }
        list.push_back(std::move(r));
    }
    return true;
}

bool ReadItem(BinaryReader& in, int32_t version, int nameBytes, DocumentItem& d) {
    if (UnpackPlotItem(in, d.item) != err::kOk) {
        in.Fail();
        return false;
    }
    PlotItem& item = d.item;
    if (version < kOffset50ClearedBefore && std::ranges::find(kImplicitKinds, item.kind) != std::end(kImplicitKinds))
        item.RestrictionActive() = 0;
    if (!ReadList(in, kItemAttachmentBytes, UnpackItemAttachment, item.attachments)) return false;
    if (!ReadList(in, kItemResultBytes, UnpackItemResult, item.results)) return false;
    for (std::string& t : item.texts) t = ReadString(in, kItemTextCapacity);
    // nameBytes is zero when block A stores no name length; then no name is read and the item
    // keeps a default name.
    if (nameBytes > 0) {
        d.name = in.FixedText(static_cast<std::size_t>(nameBytes));
        if (d.name.size() > kStoredNameChars) d.name.resize(kStoredNameChars);
    }
    return in.ok();
}

bool ReadParameterTable(BinaryReader& in, bool complex, std::array<Complex, kParameterSlots>& table) {
    for (Complex& v : table) {
        v.re = in.Real10();
        v.im = complex ? in.Real10() : 0;
    }
    return in.ok();
}

// Everything after the header, into `s` (a fresh state the caller discards on failure).
bool ReadBody(BinaryReader& in, const DocumentState& own, DocumentState& s) {
    s.a = ReadBlockA(in);
    s.b = ReadBlockB(in);
    s.c = ReadBlockC(in);
    if (!in.ok()) return false;
    // Repair comes before Top and NameLength are used, and takes from own the words that older
    // versions lack.
    RepairBlocks(s.version, own, s.a, s.b, s.c);

    const int top = s.a[AWord::Top];
    const int nameLength = s.a[AWord::NameLength];
    // Names of more than a few hundred bytes, more items than an inventory
    // holds, or items that cannot fit in what is left of the file, mean the
    // blocks are not what they claim.
    constexpr int kLongestStoredName = 255;
    // With top 9, for example, ten items of kPlotItemBytes each must still fit in what remains of
    // the file.
    if (top < -1 || top + 1 > kMaxInventoryCapacity || nameLength < 0 || nameLength > kLongestStoredName ||
        static_cast<std::size_t>(top + 1) > in.remaining() / kPlotItemBytes) {
        in.Fail();
        return false;
    }
    // A stored name length of n stands for n characters plus a zero on disk.
    const int nameBytes = nameLength > 0 ? nameLength + 1 : 0;
    s.items.resize(static_cast<std::size_t>(top + 1));
    for (DocumentItem& d : s.items)
        if (!ReadItem(in, s.version, nameBytes, d)) return false;

    for (std::string& name : s.axisNames) name = ReadString(in, kAxisNameBuffer);

    s.protection = {};
    const int16_t mask = s.a[AWord::Permission];
    // Protection strings follow only a non-zero mask. A mask whose password is empty is dropped
    // together with the author lines.
    if (mask != 0) {
        const std::string stored = ReadString(in, kProtectionTextBuffer);
        s.protection.password = UnscramblePassword(stored);
        for (std::string& line : s.protection.authorLines) line = ReadString(in, kProtectionTextBuffer);
        // Without a password nothing can be guarded.
        s.protection.mask = s.protection.password.empty() ? 0 : mask;
        if (s.protection.mask == 0) s.protection.authorLines = {};
    }
    // Rewritten so that block A agrees with the protection actually kept.
    s.a[AWord::Permission] = s.protection.mask;

    const bool complex = s.ComplexParameters();
    if (!ReadParameterTable(in, complex, s.parameters.lower) || !ReadParameterTable(in, complex, s.parameters.value) ||
        !ReadParameterTable(in, complex, s.parameters.upper))
        return false;
    // Reserved bytes are kept as read, so writing the state gives them back unchanged.
    in.Bytes(s.unused);
    if (!in.ok()) return false;

    if (!ReadList(in, kUserFunctionBytes, UnpackUserFunction, s.userFunctions)) return false;
    if (!ReadList(in, kAnnotationBytes, UnpackAnnotation, s.annotations)) return false;
    // Numbered by position and shown again, as a freshly opened window has them.
    for (std::size_t i = 0; i < s.annotations.size(); ++i) {
        s.annotations[i].number = static_cast<int16_t>(i);
        s.annotations[i].visible = 1;
    }
    s.hasEvaluatedTexts = s.a[AWord::EvaluatedPresent] == kEvaluatedPresent;
    // The evaluated list is present only when block A holds the marker. Its smallest record is an
    // annotation, a definition and four texts.
    if (s.hasEvaluatedTexts &&
        !ReadList(in, kAnnotationBytes + kEvaluatedDefinitionBytes + 4 * kEvaluatedTextBytes, UnpackEvaluatedText,
                  s.evaluatedTexts))
        return false;
    if (ReadPictures(in, s.pictures) != err::kOk) return false;
    if (!ReadList(in, kEquationLabelBytes, UnpackEquationLabel, s.labels)) return false;
    if (!ReadList(in, kShadedRegionBytes, UnpackShadedRegion, s.regions)) return false;
    // A region code of 13 in such a file becomes 4.
    if (s.version < kShadingPatternsBefore)
        for (ShadedRegion& r : s.regions) r.code = static_cast<int16_t>(r.code % kShadingPatterns);

    // The flag is stored inverted: zero means a notebook follows.
    s.hasNotebook = s.b[BFlag::NoNotebook] == 0;
    if (s.hasNotebook) s.notebook = ReadNotebook(in);
    s.hasBitmapPath = s.a[AWord::BitmapPresent] == kBitmapPresent;
    if (s.hasBitmapPath) s.bitmapPath = in.FixedText(kBitmapPathBytes);
    return in.ok();
}

}  // namespace

void WriteDocument(const DocumentState& s, BinaryWriter& out) {
    WriteWindowStateHeader(out, s.kind, s.window);
    WriteBlocks(s, out);
    for (const DocumentItem& d : s.items) WriteItem(d, out);
    for (const std::string& name : s.axisNames) out.CountedString(name.substr(0, kAxisNameBuffer - 1));
    if (!s.protection.password.empty() && s.protection.mask != 0) {
        out.CountedString(ScramblePassword(s.protection.password.substr(0, kProtectionTextBuffer - 1)));
        for (const std::string& line : s.protection.authorLines)
            out.CountedString(line.substr(0, kProtectionTextBuffer - 1));
    }
    const bool complex = s.ComplexParameters();
    WriteParameterTable(s.parameters.lower, complex, out);
    WriteParameterTable(s.parameters.value, complex, out);
    WriteParameterTable(s.parameters.upper, complex, out);
    out.Bytes(s.unused);
    WriteList(s.userFunctions, PackUserFunction, out);
    WriteList(s.annotations, PackAnnotation, out);
    if (s.StoresEvaluatedTexts()) WriteList(s.evaluatedTexts, PackEvaluatedText, out);
    WritePictures(s.pictures, out);
    WriteList(s.labels, PackEquationLabel, out);
    WriteList(s.regions, PackShadedRegion, out);
    if (s.StoresNotebook()) WriteNotebook(s.notebook, out);
    if (s.StoresBitmapPath()) out.FixedText(s.bitmapPath, kBitmapPathBytes);
}

ErrorCode ReadDocument(BinaryReader& in, int32_t ownKind, DocumentState& out) {
    // Kind and version first, from a copy, so that a short header and a
    // foreign one are told apart before anything is taken.
    BinaryReader peek = in;
    const int32_t kind = peek.I32();
    const int32_t version = peek.I32();
    if (!peek.ok() || kind != ownKind) return err::kNoSePuedeAbrir;
    // Version 0, negative versions and versions above kDocumentVersion give err::kVersiones
    // instead of a read error.
    if (version <= 0 || version > kDocumentVersion) return err::kVersiones;

    DocumentState next;
    next.kind = kind;
    next.version = version;
    // The header reader starts from the window's current values and must report the same version
    // the peek saw.
    next.window = out.window;
    if (ReadWindowStateHeader(in, ownKind, next.window) != version || !in.ok()) return err::kNoSePuedeAbrir;
    // A failure while the reader is still healthy means a check in ReadBody refused the content;
    // otherwise the reader's own error is passed up.
    if (!ReadBody(in, out, next)) return in.ok() ? err::kNoSePuedeAbrir : in.error();
    // Only at this point is the caller's state replaced.
    out = std::move(next);
    return err::kOk;
}

}  // namespace zv
