/*
 * Checks how a graph window keeps its settings between runs: closing a window writes the defaults
 * file, and the next window of the same kind reads it unless its launch values say not to.
 * Customise changes one setting in each area the lower layers keep, so a round trip shows up in
 * each of them. The placement cases run CheckedPlacement against a 1024 by 768 screen with seeded
 * random sources. The StateHeader tests write one window's state into a binary buffer and read it
 * into a second window.
 */
#include <gtest/gtest.h>

#include <string>

#include "LayerWindowFixture.h"
#include "base/Random.h"
#include "platform/TestScript.h"
#include "platform/Window.h"

namespace {

using namespace zv;
using namespace zv::lwtest;
using platform::TestScript;

class DefaultsFile : public LayerWindowTest {
protected:
    // A window whose settings differ from the built-in ones everywhere the
    // lower layers keep something.
    static void Customise(TestGraphWin* w) {
        w->FontRoleRef(2).points = 17;
        w->FontRoleRef(2).record.SetFaceName("Nimbus");
        w->SetRoleIndex(3, 9);
        w->EditColour(30, 1, 2, 3);
        w->FormatRef().decimals = 3;
        w->PenWidthsRef().axisScreen = 4;
        w->ItemColours().itemColours[0] = 4;
        w->SetLastDocument("/tmp/ultimo.zv2");
        // slotValue takes the path through the fixture's overridden PackSlots and UnpackSlots.
        w->slotValue = 4711;
    }
};

TEST_F(DefaultsFile, ClosingWritesAndTheNextWindowOfTheKindReads) {
    TestGraphWin* first = Make(Launch());
    Customise(first);
    // The flag is cleared so CloseWindow closes without asking, which the document tests show
    // happens for an unchanged window.
    first->MarkChanged(false);
    ASSERT_TRUE(first->CloseWindow());
    Settle();
    ASSERT_TRUE(std::filesystem::exists(Defaults()));
    // The written file must be exactly kDefaultsFileBytes long.
    EXPECT_EQ(std::filesystem::file_size(Defaults()), kDefaultsFileBytes);

    TestGraphWin* next = Make(Launch());
    // DefaultsRead reports that this window took its settings from the file written above.
    EXPECT_TRUE(next->DefaultsRead());
    EXPECT_EQ(next->Font(2).points, 17);
    EXPECT_EQ(next->Font(2).record.FaceName(), "Nimbus");
    EXPECT_EQ(next->RoleIndex(3), 9);
    EXPECT_EQ(next->Colours().Entry(30), Rgb(1, 2, 3));
    EXPECT_EQ(next->ItemColours().itemColours[0], 4);
    EXPECT_EQ(next->LastDocument(), "/tmp/ultimo.zv2");
    EXPECT_EQ(next->slotValue, 4711);
    next->Destroy();
    Settle();
}

TEST_F(DefaultsFile, NotReadWhenTheLaunchSaysSoButStillWritten) {
    TestGraphWin* first = Make(Launch());
    Customise(first);
    first->Destroy();
    Settle();

    // Launch(false) skips reading, so the built-in values show: 10 points for font role 2, index
    // 19 for role 3, slot value 0 and no last document.
    TestGraphWin* plain = Make(Launch(false));
    EXPECT_FALSE(plain->DefaultsRead());
    EXPECT_EQ(plain->Font(2).points, 10);
    EXPECT_EQ(plain->RoleIndex(3), 19);
    EXPECT_EQ(plain->slotValue, 0);
    EXPECT_EQ(plain->LastDocument(), "");
    // The non-reading window still writes when destroyed, so the next reading window sees its 23
    // points rather than the first window's 17.
    plain->FontRoleRef(2).points = 23;
    plain->Destroy();
    Settle();

    TestGraphWin* reader = Make(Launch());
    EXPECT_EQ(reader->Font(2).points, 23);
    reader->Destroy();
    Settle();
}

TEST_F(DefaultsFile, NothingIsWrittenWhenTheOwnerClosesEverything) {
    auto* frame = new platform::Window(nullptr, "marco");
    ASSERT_TRUE(frame->Create());
    TestGraphWin* w = Make(Launch(), frame);
    Customise(w);
    w->MarkChanged(false);
    // Closing the owning frame also closes this window, yet no defaults file is written.
    ASSERT_TRUE(frame->CloseWindow());
    Settle();
    EXPECT_FALSE(std::filesystem::exists(Defaults()));
}

TEST_F(DefaultsFile, ChildDefaultsCommandTogglesTheFlag) {
    LaunchValues launch = Launch();
    launch.childDefaults = false;
    TestGraphWin* w = Make(launch);
    EXPECT_FALSE(w->DefaultsForChildren());
    // Each kCmdChildDefaults command flips DefaultsForChildren.
    ASSERT_TRUE(w->Command(TVekWin::kCmdChildDefaults));
    EXPECT_TRUE(w->DefaultsForChildren());
    w->Command(TVekWin::kCmdChildDefaults);
    EXPECT_FALSE(w->DefaultsForChildren());
    w->Destroy();
    Settle();
}

TEST_F(DefaultsFile, StoredPlacementIsTakenWhenItFitsTheScreen) {
    TestScript script;
    // A 1600 by 1000 screen holds the stored placement, so the next window takes it unchanged.
    script.SetScreenSize(1600, 1000);
    TestGraphWin* first = Make(Launch());
    first->SetPlacement({100, 120, 500, 400, false});
    first->Destroy();
    Settle();
    TestGraphWin* next = Make(Launch());
    EXPECT_EQ(next->StoredPlacement(), (WindowPlacement{100, 120, 500, 400, false}));
    next->Destroy();
    Settle();
}

struct PlacementCase {
    std::string name;
    WindowPlacement stored;
    bool kept;
};

class PlacementCheck : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementCheck, OffScreenOrTinyPlacementsGiveWay) {
    const PlacementCase& c = GetParam();
    // Both sources start from seed 5. When the stored placement is refused, the expected built-in
    // placement therefore draws the same numbers as the one CheckedPlacement made.
    RandomSource random(5);
    RandomSource twin(5);
    const WindowPlacement p = CheckedPlacement(c.stored, 1024, 768, 40, random);
    EXPECT_EQ(p, c.kept ? c.stored : BuiltInPlacement(twin, 1024, 40));
}

// "FillsTheScreen" reaches exactly 0+1024 and 0+768 and still fits. "PastTheRightEdge" ends at
// 600+500 = 1100, beyond 1024. Widths of 119 and heights of 71 are refused. In "HugeValues",
// 2147483000 twice would sum past the int32 range, and it must still be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementCheck,
    ::testing::Values(PlacementCase{"Fits", {10, 20, 500, 400, false}, true},
                      PlacementCase{"FillsTheScreen", {0, 0, 1024, 768, true}, true},
                      PlacementCase{"LeftOfTheScreen", {-1, 20, 500, 400, false}, false},
                      PlacementCase{"AboveTheScreen", {10, -5, 500, 400, false}, false},
                      PlacementCase{"TooNarrow", {10, 20, 119, 400, false}, false},
                      PlacementCase{"TooLow", {10, 20, 500, 71, false}, false},
                      PlacementCase{"PastTheRightEdge", {600, 20, 500, 400, false}, false},
                      PlacementCase{"HugeValues", {2147483000, 20, 2147483000, 400, false}, false}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}  // namespace

namespace {

using namespace zv;
using namespace zv::lwtest;

class StateHeader : public LayerWindowTest {};

TEST_F(StateHeader, WindowWritesWhatAnotherWindowOfItsKindReads) {
    TestGraphWin* source = Make(Launch(false));
    source->FontRoleRef(7).points = 9;
    source->SetRoleIndex(12, 33);
    source->EditColour(40, 9, 8, 7);
    // The print settings travel in the header too.
    source->Print().frame = true;
    BinaryWriter out;
    source->WriteStateHeader(out);
    // The header has a fixed size, kWindowStateHeaderBytes.
    ASSERT_EQ(out.size(), kWindowStateHeaderBytes);

    TestGraphWin* target = Make(Launch(false));
    BinaryReader in(out.bytes());
    // A header of the same kind returns kDocumentVersion and applies the font, role, palette and
    // print settings written above.
    EXPECT_EQ(target->ReadStateHeader(in), kDocumentVersion);
    EXPECT_EQ(target->Font(7).points, 9);
    EXPECT_EQ(target->RoleIndex(12), 33);
    EXPECT_EQ(target->Colours().Entry(40), Rgb(9, 8, 7));
    EXPECT_TRUE(target->Print().frame);
    source->Destroy();
    target->Destroy();
    Settle();
}

TEST_F(StateHeader, HeaderOfAnotherKindChangesNothing) {
    TestGraphWin* source = Make(Launch(false));
    source->FontRoleRef(7).points = 9;
    BinaryWriter out;
    // Writing with kPlot3Kind marks the header as another window kind. Reading it returns 0 and
    // leaves font role 7 at its built-in 10 points.
    source->WriteStateHeader(out, kPlot3Kind);

    TestGraphWin* target = Make(Launch(false));
    BinaryReader in(out.bytes());
    EXPECT_EQ(target->ReadStateHeader(in), 0);
    EXPECT_EQ(target->Font(7).points, 10);
    source->Destroy();
    target->Destroy();
    Settle();
}

}  // namespace
