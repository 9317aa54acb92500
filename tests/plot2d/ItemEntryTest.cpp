// An item as stored in a document: record, attachments, results, texts, name.
#include <gtest/gtest.h>

#include "plot2d/ItemEntry.h"

namespace zv {
namespace {

PlotItem Sample() {
    // The sample has seven texts and two attachments, of which only the type-1002 one carries
    // formulas, plus one result. Each part of the entry is therefore written at least once.
    PlotItem p = MakeDefaultItem(210);
    p.texts = {"xx-yy", "2xy", "", "y", "x' = xx-yy; y' = 2xy", "", ""};
    ItemAttachment a;
    a.start = {1, 2, 0};
    a.type = 210;
    p.attachments.push_back(a);
    a.type = 1002;
    a.formulas = {"x", "y", "1", "0"};
    p.attachments.push_back(a);
    p.results.push_back({4, {1, 2, 3, 4}, "max", 2});
    return p;
}

TEST(ItemEntry, RoundTrip) {
    BinaryWriter w;
    WriteItemEntry(Sample(), "campo", 20, w);
    // The expected size adds the fixed record, the attachment count, both attachment records and
    // the formulas of the 1002 attachment. It then adds the result count and record, the seven
    // texts and the name, so any change to the entry layout shows here.
    EXPECT_EQ(w.size(), kPlotItemBytes + 2 + 2 * kItemAttachmentBytes + (2 + 2 + 2 + 2 + 4 * 1) + 2 +
                            kItemResultBytes + (7 * 3 + 6 + 4 + 2 + 21) + 21);
    BinaryReader r(w.bytes());
    PlotItem back;
    std::string name;
    ASSERT_EQ(ReadItemEntry(r, 20, 19, back, name), err::kOk);
    // The reader must use exactly the bytes the writer produced, no more and no less.
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(name, "campo");
    EXPECT_EQ(back.kind, 210);
    EXPECT_EQ(back.texts[4], "x' = xx-yy; y' = 2xy");
    ASSERT_EQ(back.attachments.size(), 2u);
    EXPECT_EQ(back.attachments[1].formulas[3], "0");
    ASSERT_EQ(back.results.size(), 1u);
    EXPECT_EQ(back.results[0].label, "max");
}

TEST(ItemEntry, EveryTruncationIsRefusedAndChangesNothing) {
    BinaryWriter w;
    WriteItemEntry(Sample(), "campo", 20, w);
    // Every proper prefix, from empty up to one byte short, must be refused. Item and name must
    // keep their old values, so nothing is stored before the whole entry has been read.
    for (std::size_t cut = 0; cut < w.size(); ++cut) {
        std::vector<uint8_t> part(w.bytes().begin(), w.bytes().begin() + static_cast<std::ptrdiff_t>(cut));
        BinaryReader r(part);
        PlotItem item = MakeDefaultItem(209);
        std::string name = "old";
        ASSERT_NE(ReadItemEntry(r, 20, 19, item, name), err::kOk) << cut;
        EXPECT_EQ(item.kind, 209);
        EXPECT_EQ(name, "old");
    }
}

TEST(ItemEntry, NegativeCountIsDamage) {
    BinaryWriter w;
    PackPlotItem(MakeDefaultItem(201), w);
    w.I16(-1);
    // The 200 zero bytes make sure the refusal comes from the negative count and not from running
    // out of input.
    w.Zeros(200);
    BinaryReader r(w.bytes());
    PlotItem item;
    std::string name;
    EXPECT_NE(ReadItemEntry(r, 20, 19, item, name), err::kOk);
}

TEST(ItemEntry, OldImplicitItemsLoseTheirRestriction) {
    PlotItem p = MakeDefaultItem(204);
    p.RestrictionActive() = 1;
    // The same bytes read as version 10 lose the active restriction, while version 11 keeps it. An
    // empty name replaces the old "x".
    for (int version : {10, 11}) {
        BinaryWriter w;
        WriteItemEntry(p, "", 0, w);
        BinaryReader r(w.bytes());
        PlotItem back;
        std::string name = "x";
        ASSERT_EQ(ReadItemEntry(r, 0, version, back, name), err::kOk);
        EXPECT_EQ(back.RestrictionActive(), version < 11 ? 0 : 1);
        EXPECT_EQ(name, "");
        EXPECT_EQ(r.remaining(), 0u);
    }
}

}  // namespace
}  // namespace zv
