/*
 * Tests the grid dialog round trip. GridDialogShown turns AxesSettings into the dialog's text
 * fields and flags. ApplyGridDialog reads them back, parsing numbers through a NumberReader and
 * returning whether any setting changed. Values that are unreadable, out of range or equal to the
 * current ones leave the settings untouched. The pen width, long minus and pi character setters,
 * and ReadPlainNumber, are tested at the end.
 */
#include "layers/GridDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "layers/TickLabel.h"

namespace {

using zv::AxesSettings;
using zv::GridDialogValues;
using zv::Real;
namespace err = zv::err;

// The same screen value goes to both GridDialogShown and ApplyGridDialog in every test.
constexpr int32_t kScreen = 1000;

// ReadPlainNumber never fails: text with no number reads as zero, which the range checks then turn
// away.
const zv::NumberReader kPlain = zv::ReadPlainNumber;

// Reads like a formula reader that rejects what it does not understand.
const zv::NumberReader kStrict = [](const std::string& text, Real& v) {
    // Text without a single digit is refused with kNoEntiendo, so "abc" and "?" leave an interval
    // unread instead of reading as zero.
    if (text.find_first_of("0123456789") == std::string::npos) return err::kNoEntiendo;
    return zv::ReadPlainNumber(text, v);
};

TEST(GridDialog, ShowsTheSettingsAndTakesThemBackUnchanged) {
    AxesSettings s;
    s.originMark = true;
    s.y.decimals = 12;
    // An x field ending in '@' stands for the origin mark. Y decimals of 12 show as "2@": decimals
    // of ten or more are the digit plus '@', with the suffix character on.
    const GridDialogValues v = zv::GridDialogShown(s, kScreen);
    EXPECT_EQ(v.xInterval, "1.000000@");
    EXPECT_EQ(v.yInterval, "1.000000");
    EXPECT_EQ(v.xDecimals, "1");
    EXPECT_EQ(v.yDecimals, "2@");
    EXPECT_EQ(v.tickSize, "1.0");
    EXPECT_EQ(v.polarSectors, "12");
    EXPECT_EQ(v.xFrequency, "1");

    const AxesSettings before = s;
    // Feeding back exactly what was shown counts as no change, and kStrict accepts every shown
    // number.
    EXPECT_FALSE(zv::ApplyGridDialog(s, v, kStrict, kScreen));
    EXPECT_TRUE(s == before);
}

TEST(GridDialog, DecimalsFieldWithSuffixCode) {
    struct Row {
        const char* name;
        const char* text;
        int16_t decimals;
        uint8_t suffix;
    };
    // A character code may follow the '@'. 176 is taken, while 32 and 256 are dropped, yet their
    // '@' still adds ten to the decimals. Text other than one digit with an optional suffix part
    // is ignored.
    const Row rows[] = {
        {"two with the degree sign", "2@176", 12, 176},
        {"suffix kept, character unchanged", "3@", 13, 42},
        {"code too small is ignored", "3@32", 13, 42},
        {"code too large is ignored", "3@256", 13, 42},
        {"plain digit drops the suffix", "0", 0, 42},
        {"two digits are not a decimals value", "12", 1, 42},
        {"not a digit", "x", 1, 42},
        {"trailing text", "2@176abc", 1, 42},
    };
    for (const Row& r : rows) {
        AxesSettings s;
        s.suffixChar = 42;
        GridDialogValues v = zv::GridDialogShown(s, kScreen);
        v.xDecimals = r.text;
        zv::ApplyGridDialog(s, v, kPlain, kScreen);
        EXPECT_EQ(s.x.decimals, r.decimals) << r.name;
        EXPECT_EQ(s.suffixChar, r.suffix) << r.name;
    }
    AxesSettings s;
    GridDialogValues v = zv::GridDialogShown(s, kScreen);
    v.xDecimals = "2@176";
    ASSERT_TRUE(zv::ApplyGridDialog(s, v, kPlain, kScreen));
    // Decimals 12 give two decimals plus the suffix byte 176, written as \xB0.
    EXPECT_EQ(zv::TickLabelText(1.5L, zv::XLabelStyle(s)), "1.50\xB0");
}

TEST(GridDialog, IntervalsAndTheOriginMark) {
    struct Row {
        const char* name;
        const char* x;
        const char* y;
        Real xInterval;
        Real yInterval;
        bool originMark;
        zv::NoticeState notice;
    };
    using zv::NoticeState;
    // Any new interval clears the notice. Zero, negatives, unreadable text and a value equal to
    // the current one in Real precision leave it Drawn. The '@' may stand anywhere in the x field.
    const Row rows[] = {
        {"new x interval with the mark", "0.5@", "1", 0.5L, 1, true, NoticeState::None},
        {"mark anywhere", "@2", "1", 2, 1, true, NoticeState::None},
        {"new y interval clears the notice", "1", "0.25", 1, 0.25L, false, NoticeState::None},
        {"zero is ignored", "0", "-1", 1, 1, false, NoticeState::Drawn},
        {"the same interval is no change", "1.00000000000000000001", "1", 1, 1, false, NoticeState::Drawn},
        {"unreadable is ignored", "abc", "?", 1, 1, false, NoticeState::Drawn},
    };
    for (const Row& r : rows) {
        AxesSettings s;
        s.notice = NoticeState::Drawn;
        GridDialogValues v = zv::GridDialogShown(s, kScreen);
        v.xInterval = r.x;
        v.yInterval = r.y;
        zv::ApplyGridDialog(s, v, kStrict, kScreen);
        EXPECT_EQ(s.x.interval, r.xInterval) << r.name;
        EXPECT_EQ(s.y.interval, r.yInterval) << r.name;
        EXPECT_EQ(s.originMark, r.originMark) << r.name;
        EXPECT_EQ(s.notice, r.notice) << r.name;
    }
}

TEST(GridDialog, NumbersOutsideTheirRangesAreIgnored) {
    struct Row {
        const char* name;
        const char* frequency;
        const char* tickSize;
        const char* sectors;
        int16_t expectFrequency;
        int16_t expectTick;
        int16_t expectTick07;
        int16_t expectSectors;
    };
    // Tick size is stored in tenths, with tickSize07 at seven tenths of it: 2 gives 20 and 14, and
    // 2.55 gives 25.5, rounded down to 25, and 17. Frequency takes 98 but not 0 or 99, and sectors
    // take 4 and 100 but not 3 or 101. A refused entry keeps the defaults 1, 10, 7 and 12.
    const Row rows[] = {
        {"all accepted", "98", "2", "4", 98, 20, 14, 4},
        {"rounded before the check, halves down", "2.6", "2.55", "100.4", 3, 25, 17, 100},
        {"all too small", "0", "0.2", "3", 1, 10, 7, 12},
        {"all too large", "99", "98", "101", 1, 10, 7, 12},
    };
    for (const Row& r : rows) {
        AxesSettings s;
        GridDialogValues v = zv::GridDialogShown(s, kScreen);
        v.xFrequency = r.frequency;
        v.tickSize = r.tickSize;
        v.polarSectors = r.sectors;
        zv::ApplyGridDialog(s, v, kPlain, kScreen);
        EXPECT_EQ(s.x.frequency, r.expectFrequency) << r.name;
        EXPECT_EQ(s.tickSize, r.expectTick) << r.name;
        EXPECT_EQ(s.tickSize07, r.expectTick07) << r.name;
        EXPECT_EQ(s.polarSectors, r.expectSectors) << r.name;
    }
}

TEST(GridDialog, FlagsAreTakenAsTheyStand) {
    AxesSettings s;
    GridDialogValues v = zv::GridDialogShown(s, kScreen);
    // The dialog's booleans map onto settings: numbersOnY and onFrame become labelflag bits, piX
    // becomes x.piLabels, and kQuadrantI in gridFlags makes OnlyQuadrantI true.
    v.axesShown = true;
    v.kind = zv::AxesKind::Polar;
    v.numbersOnY = true;
    v.onFrame = true;
    v.piX = true;
    v.gridFlags = zv::gridflag::kQuadrantI | zv::gridflag::kRectangular | zv::gridflag::kDotted;
    ASSERT_TRUE(zv::ApplyGridDialog(s, v, kPlain, kScreen));
    EXPECT_TRUE(s.axesShown);
    EXPECT_EQ(s.kind, zv::AxesKind::Polar);
    EXPECT_EQ(s.labelFlags, zv::labelflag::kNumbersOnY | zv::labelflag::kOnFrame);
    EXPECT_TRUE(s.x.piLabels);
    EXPECT_TRUE(s.OnlyQuadrantI());
}

TEST(AxesSmallDialogs, PenWidthsMinusAndPi) {
    // A negative width is refused and leaves the width as it was; zero is kept for the screen.
    int16_t width = 3;
    EXPECT_EQ(zv::SetPenWidth(width, -1, false), err::kValorPositivo);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(zv::SetPenWidth(width, 0, false), err::kOk);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(zv::SetPenWidth(width, 0, true), err::kOk);
    EXPECT_EQ(width, 1);  // a printer pen is at least one dot wide

    AxesSettings s;
    // 31 is refused and the long minus stays off; 151 is accepted and stored as minusChar.
    EXPECT_EQ(zv::SetLongMinus(s, 31, true), err::kFueraDeLimites);
    EXPECT_FALSE(s.longMinus);
    EXPECT_EQ(zv::SetLongMinus(s, 151, true), err::kOk);
    EXPECT_TRUE(s.longMinus);
    EXPECT_EQ(s.minusChar, 151);
    EXPECT_EQ(zv::SetLongMinus(s, 0, false), err::kOk);  // cancel turns it off
    EXPECT_FALSE(s.longMinus);

    // 256 is refused and the default 112 stays; 960 % 256 = 192 is accepted.
    EXPECT_EQ(zv::SetPiChar(s, 256), err::kFueraDeLimites);
    EXPECT_EQ(s.piChar, 112);
    EXPECT_EQ(zv::SetPiChar(s, 960 % 256), err::kOk);
    EXPECT_EQ(s.piChar, 192);
}

TEST(ReadPlainNumber, ReadsDecimalsAndTakesGarbageAsZero) {
    struct Row {
        const char* text;
        Real value;
    };
    // Leading blanks are skipped, and reading stops at the first character that cannot continue
    // the number, so "4x" gives 4.
    const Row rows[] = {{"  2.5", 2.5L}, {"+3", 3}, {"-1e3", -1000}, {"abc", 0}, {"", 0}, {"4x", 4}};
    for (const Row& r : rows) {
        // v starts at 99 to show the reader writes it every time, even for text that holds no
        // number.
        Real v = 99;
        EXPECT_EQ(zv::ReadPlainNumber(r.text, v), err::kOk) << r.text;
        EXPECT_EQ(v, r.value) << r.text;
    }
}

}  // namespace
