// A document this program wrote reads back into a state that writes the
// very same bytes, for every window kind and every section.
#include <gtest/gtest.h>

#include <functional>

#include "plot/DocumentTestSupport.h"

namespace zv::test {
namespace {

// One parameter row: name becomes the test's suffix, and make builds a new document for each run.
struct RoundTripCase {
    const char* name;
    std::function<DocumentState()> make;
};

// One item of kind 219 holding three copies of the same attachment, so the writer stores an
// attachment count of 3 with equal records.
DocumentState PlanetsDocument() {
    DocumentState s = MakeDefaultDocument(kPlanetsKind);
    PlotItem system = MakeDefaultItem(219);
    ItemAttachment body;
    body.start = Vec3{1, 0, 0};
    // The L suffix makes the literal a long double, so it is not rounded to double before it is
    // stored.
    body.parameterValue = 5.972e24L;
    system.attachments.assign(3, body);
    s.items.push_back({std::move(system), "sistema"});
    return s;
}

// Sets one keyed entry in the c reals and one in the a words beside a 401 item, so those tables go
// through a round trip with values the test chose.
DocumentState MappingDocument() {
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    s.items.push_back({MakeDefaultItem(401), "mapa"});
    s.c[CReal::Mapping590] = 0.125L;
    s.a[AWord::MappingSetting] = 3;
    return s;
}

// Presence flags set with nothing in them: the round trip must keep an empty but present section
// apart from an absent one.
DocumentState EmptyListsButPresent() {
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    s.hasEvaluatedTexts = true;  // an empty list stored with its presence word
    s.hasNotebook = true;        // an empty notebook
    return s;
}

// The reverse case, rich contents with the three presence flags cleared;
// SectionsWithContentsAreStoredWithoutTheirFlags shows what the reader makes of it.
DocumentState ContentsWithoutTheirFlags() {
    DocumentState s = MakeRichDocument(kPlot2Kind);
    s.hasEvaluatedTexts = false;
    s.hasNotebook = false;
    s.hasBitmapPath = false;
    return s;
}

const RoundTripCase kCases[] = {
    {"EmptyDocument", [] { return MakeDefaultDocument(kPlot2Kind); }},
    {"Rich2D", [] { return MakeRichDocument(kPlot2Kind); }},
    {"Rich3D", [] { return MakeRichDocument(kPlot3Kind); }},
    {"Planets", PlanetsDocument},
    {"Mapping", MappingDocument},
    {"EmptyListsButPresent", EmptyListsButPresent},
    {"ContentsWithoutTheirFlags", ContentsWithoutTheirFlags},
};

class DocumentRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(DocumentRoundTrip, WritesTheSameBytesAfterReading) {
    // The bytes serve as equality of states: read from the written bytes and written again, the
    // result must match the first bytes exactly.
    const DocumentState original = GetParam().make();
    const std::vector<uint8_t> first = Bytes(original);
    // The target starts as a default document of the original's kind, and that same kind is passed
    // as ownKind, as a window of that kind would open it.
    DocumentState read = MakeDefaultDocument(original.kind);
    ASSERT_EQ(Read(first, original.kind, read), err::kOk);
    EXPECT_EQ(Bytes(read), first);
}

// Names each instance after its case, for example
// Documents/DocumentRoundTrip.WritesTheSameBytesAfterReading/Rich3D; gtest accepts only letters,
// digits and underscores there, and every case name keeps to them.
INSTANTIATE_TEST_SUITE_P(Documents, DocumentRoundTrip, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Byte equality would still hold if reader and writer put two fields in the same wrong place;
// these checks tie values to the fields the window uses.
TEST(DocumentRoundTrip, RestoresWhatTheWindowShows) {
    const DocumentState original = MakeRichDocument();
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(Bytes(original), kPlot2Kind, read), err::kOk);

    ASSERT_EQ(read.items.size(), 5u);
    EXPECT_EQ(read.items[0].name, "familia");
    EXPECT_EQ(read.items[3].name, "lissajous con nombre");
    EXPECT_EQ(read.items[0].item.familyMax, 2);
    ASSERT_EQ(read.items[0].item.results.size(), 2u);
    EXPECT_EQ(read.items[0].item.results[1].label, "maximo");
    // Compared exactly: 4/3 has no short binary form, so this holds only if the stored real keeps
    // every bit of the Real value.
    EXPECT_EQ(read.items[1].item.points[2].y, Real(4) / 3);
    EXPECT_EQ(read.items[3].item.attachments.at(0).formulas[2], "X+Y");
    EXPECT_EQ(read.items[2].item.texts[4], "xx+yy=13");
    EXPECT_EQ(read.axisNames[1], "altura");
    // The password has bytes above 127, so the scrambling must carry those through as well.
    EXPECT_EQ(read.protection.password, "Clave secreta \xE1\xFF");
    EXPECT_EQ(read.protection.mask, 1 + 4 + 1024);
    EXPECT_EQ(read.protection.authorLines[2], "a@b.c");
    EXPECT_EQ(read.parameters.value[1], Complex(2.5L, -1));
    EXPECT_EQ(read.parameters.value[24], Complex(0.75L, 0.25L));
    ASSERT_EQ(read.userFunctions.size(), 2u);
    EXPECT_EQ(read.userFunctions[1].name, "PROD");
    EXPECT_EQ(read.userFunctions[1].kind, 2);
    EXPECT_EQ(read.annotations.at(1).anchor, 4);
    EXPECT_EQ(read.evaluatedTexts.at(0).definition.texts[1], "B+1");
    EXPECT_EQ(read.pictures.at(0).metafile, original.pictures[0].metafile);
    EXPECT_EQ(read.pictures.at(0).anchor, 4);
    EXPECT_EQ(read.labels.at(0).text, "y = asin(x)");
    EXPECT_EQ(read.regions.at(0).code, 3 + 9 * 2);
    EXPECT_EQ(read.notebook, original.notebook);
    EXPECT_EQ(read.bitmapPath, "/home/usuario/fondo.bmp");
    EXPECT_EQ(read.window.placement, original.window.placement);
    EXPECT_EQ(read.window.fonts[1].record.FaceName(), "Times New Roman");
}

// The writer stores contents even when their flags are off, and the reader sets each flag from
// what it finds, so one write and read turns all three flags on.
TEST(DocumentRoundTrip, SectionsWithContentsAreStoredWithoutTheirFlags) {
    DocumentState read = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(Read(Bytes(ContentsWithoutTheirFlags()), kPlot2Kind, read), err::kOk);
    EXPECT_TRUE(read.hasEvaluatedTexts);
    EXPECT_EQ(read.evaluatedTexts.size(), 1u);
    EXPECT_TRUE(read.hasNotebook);
    EXPECT_EQ(read.notebook, MakeRichDocument().notebook);
    EXPECT_TRUE(read.hasBitmapPath);
}

// The sections of an empty document in their empty forms: header, blocks,
// three axis names, real parameter tables, the unused groups and five zero
// counts (user functions, texts, pictures, labels, regions).
TEST(DocumentLayout, EmptyDocumentHasOnlyTheFixedPartsAndEmptyLists) {
    const std::vector<uint8_t> bytes = Bytes(MakeDefaultDocument(kPlot2Kind));
    // A stored string takes a 2-byte length and then its bytes, the length counting one more than
    // the characters: the one-character default name gives 2 + 2, and there are three names.
    const std::size_t axisNames = 3 * (2 + 2);
    // Trace: kItemsAt covers the header and blocks A, B and C; then come 12 bytes of axis names,
    // three 270-byte parameter tables, 51 bytes of unused groups and five 2-byte zero counts.
    EXPECT_EQ(bytes.size(), kItemsAt + axisNames + 3 * 270 + 51 + 5 * 2);
    // Top is -1 because the document holds no items; with one item the next test reads 0.
    EXPECT_EQ(GetI16(bytes, kBlockAAt + 18), -1);           // top
    EXPECT_EQ(GetI16(bytes, kBlockAAt + 58), 0);            // no bitmap path
    EXPECT_EQ(GetI16(bytes, kBlockAAt + 82), 20);           // name length
    EXPECT_EQ(GetI16(bytes, kBlockAAt + 84), 0);            // unprotected
    EXPECT_EQ(GetI16(bytes, kBlockAAt + 90), -1);           // no evaluated texts
    EXPECT_EQ(bytes[kBlockBAt + 17], 1);                    // no notebook
    EXPECT_EQ(bytes[kBlockBAt + 12], 1);                    // real parameters
}

TEST(DocumentLayout, ItemIsFollowedByItsListsTextsAndTwentyOneNameBytes) {
    DocumentState s = MakeDefaultDocument(kPlot2Kind);
    PlotItem p = MakeDefaultItem(201);
    p.texts[1] = "x";
    s.items.push_back({std::move(p), "nombre"});
    const std::vector<uint8_t> bytes = Bytes(s);
    // The item record has a fixed size; right after it come two 2-byte counts, attachments then
    // results, and the texts start 4 bytes later.
    const std::size_t lists = kItemsAt + kPlotItemBytes;
    EXPECT_EQ(GetI16(bytes, kBlockAAt + 18), 0);
    EXPECT_EQ(GetI16(bytes, lists), 0);      // attachments
    EXPECT_EQ(GetI16(bytes, lists + 2), 0);  // results
    // Seven texts: slot 1 holds "x", the others are empty strings.
    const std::size_t texts = lists + 4;
    EXPECT_EQ(GetI16(bytes, texts), 1);
    // Slot 0 is empty, stored as length 1 and one byte, 3 bytes in all, so slot 1's length sits at
    // texts + 3 and reads 2 for "x".
    EXPECT_EQ(GetI16(bytes, texts + 3), 2);
    // Six empty slots of 3 bytes and the 4-byte "x" slot put the name 22 bytes after the start of
    // the texts.
    const std::size_t name = texts + 6 * 3 + 4;
    // Reading it as a C string relies on the zero byte after "nombre" inside the 21-byte field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[name])), "nombre");
    // The name field is 21 bytes whatever its text, so the first axis name's length follows at
    // name + 21.
    EXPECT_EQ(GetI16(bytes, name + 21), 2);  // the first axis name follows: "x"
}

// Every byte value from 1 to 255 goes in; the stored form must differ from the input, contain no
// zero byte, and unscramble back exactly.
TEST(DocumentLayout, PasswordIsStoredScrambledAndEveryByteComesBack) {
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    const std::string stored = ScramblePassword(all);
    EXPECT_NE(stored, all);
    EXPECT_EQ(stored.find('\0'), std::string::npos);
    EXPECT_EQ(UnscramblePassword(stored), all);
}

}  // namespace
}  // namespace zv::test
