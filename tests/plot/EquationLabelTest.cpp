// Equation labels: the 179-byte record and where new and laid-out labels go.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "plot/EquationLabel.h"
#include "plot/ItemArray.h"
#include "support/RealNear.h"

namespace zv {
namespace {
using test::NearReal;

// A 10 x 10 view on 101 x 101 pixels: 0.1 world units per pixel, centre (1, 2).
WorldMap TestMap() {
    ViewRect v;
    v.centreX = 1;
    v.centreY = 2;
    v.halfWidth = 5;
    v.halfHeight = 5;
    return *WorldMap::Make(v, ImageRect{0, 0, 101, 101});
}

TEST(EquationLabelRecord, FieldsAtTheirOffsets) {
    EquationLabel l;
    l.item = 3;
    l.shown = 1;
    l.text = std::string(70, 'a');  // only 60 characters are kept
    l.rgb = 0x00332211;
    l.rect = {1, 2, 3, 4};
    l.font[0] = 0xF4;
    BinaryWriter w;
    PackEquationLabel(l, w);
    ASSERT_EQ(w.size(), kEquationLabelBytes);
    const auto& b = w.bytes();
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[3 + 59], 'a');
    EXPECT_EQ(b[3 + 60], 0);
    EXPECT_EQ(b[64], 0x11);
    EXPECT_EQ(b[66], 0x33);
    EXPECT_EQ(b[108], 0xF4);
    EXPECT_EQ(b[174], 0xFE);  // anchor -2
    EXPECT_EQ(b[175], 0xFF);
    EXPECT_EQ(b[176], 0);
    EXPECT_EQ(b[177], 0xFF);  // no evaluated-text definition
    BinaryReader r(w.bytes());
    EquationLabel back;
    ASSERT_EQ(UnpackEquationLabel(r, back), err::kOk);
    EXPECT_EQ(back.text, std::string(60, 'a'));
    EXPECT_EQ(back.rect[3], 4);
    EXPECT_EQ(back.anchor, -2);
}

TEST(EquationLabelPlace, NewLabelsGoDownOneLineAndWrapUp) {
    const WorldMap map = TestMap();
    const int line = 20;  // pixels: 2 world units
    ItemArray a;
    int i = -1;
    std::array<uint8_t, 60> font{};
    for (int k = 0; k < 5; ++k) {
        a.AddDefaultItem(201, -1, 1, i);
        a.AppendLabel(i, 0, font, map, line);
    }
    const auto& L = a.Labels();
    // Relative to the centre: x = -5 + 0.3, first y = 5 - 0.3.
    EXPECT_TRUE(NearReal(L[0].rect[0], -4.7L, 1e-12L));
    EXPECT_TRUE(NearReal(L[0].rect[3], 4.7L, 1e-12L));
    EXPECT_TRUE(NearReal(L[1].rect[3], 2.7L, 1e-12L));
    EXPECT_TRUE(NearReal(L[3].rect[3], -1.3L, 1e-12L));
    // The fifth would lie 1.7 above the bottom, less than a line: it goes two
    // lines above the fourth instead.
    EXPECT_TRUE(NearReal(L[4].rect[3], 2.7L, 1e-12L));
}

TEST(EquationLabelPlace, OriginLaysOutEveryLabel) {
    const WorldMap map = TestMap();
    std::vector<EquationLabel> labels(3);
    labels[1].anchor = 0;
    LayOutLabels(labels, map, 10);
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(NearReal(labels[c].rect[0], -4.7L, 1e-12L));
        EXPECT_TRUE(NearReal(labels[c].rect[3], 4.7L - c, 1e-12L));
        EXPECT_EQ(labels[c].anchor, -2);
    }
}

TEST(EquationLabelPlace, FrameLabelsScaleWithTheViewOthersStay) {
    std::vector<EquationLabel> labels(2);
    labels[0].rect = {-4, 0, 0, 3};
    labels[1].rect = {-4, 0, 0, 3};
    labels[1].anchor = 0;  // tied to an item: not the frame's business
    RescaleFrameLabels(labels, 10, 2.5L, 5, 5);
    EXPECT_EQ(labels[0].rect[0], -8);
    EXPECT_EQ(labels[0].rect[3], 1.5L);
    EXPECT_EQ(labels[1].rect[0], -4);
    EXPECT_EQ(labels[1].rect[3], 3);
    // Without a sound old view there is no ratio, and nothing moves.
    for (Real old : {Real(0), Real(-1), std::numeric_limits<Real>::quiet_NaN()}) {
        RescaleFrameLabels(labels, 10, 10, old, 5);
        EXPECT_EQ(labels[0].rect[0], -8);
    }
}

// A shown label with its corner at pixel (left, top), measured w x h pixels.
EquationLabel LabelAtPixels(const WorldMap& m, int left, int top, int w, int h) {
    EquationLabel l;
    l.shown = 1;
    l.text = "y = x";
    const WorldPoint corner = m.ToWorld(left, top);
    const WorldPoint far = m.ToWorld(left + w, top + h);
    l.rect = {corner.x - m.View().centreX, far.x, far.y, corner.y - m.View().centreY};
    return l;
}

TEST(EquationLabelDrag, HitTestFindsTheTopmostLabelUnderThePoint) {
    const WorldMap m = TestMap();
    std::vector<EquationLabel> labels = {LabelAtPixels(m, 10, 10, 40, 10), LabelAtPixels(m, 30, 15, 40, 10)};
    struct Case {
        const char* name;
        int x, y, found;
    };
    const Case cases[] = {{"first only", 12, 12, 0}, {"both: the later one", 35, 18, 1},
                          {"on the far corner", 70, 25, 1}, {"beside them", 90, 90, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelAt(labels, m, c.x, c.y), c.found);
    }
    labels[1].shown = 0;
    EXPECT_EQ(LabelAt(labels, m, 35, 18), 0);
}

TEST(EquationLabelDrag, MovedLabelKeepsItsSizeAndIsPlacedByHand) {
    const WorldMap m = TestMap();
    EquationLabel l = LabelAtPixels(m, 10, 10, 40, 10);
    MoveLabelCorner(l, m, 50, 60);
    EXPECT_EQ(l.anchor, -1);
    const std::optional<LabelPixelBox> box = LabelBoxOnPicture(l, m);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->left, 50);
    EXPECT_EQ(box->top, 60);
    EXPECT_EQ(box->right, 90);
    EXPECT_EQ(box->bottom, 70);
}

}  // namespace
}  // namespace zv
