/*
 * Converts equation labels to and from their fixed binary record, and maps them between world and
 * pixel coordinates. The stored left x (rect[0]) and top y (rect[3]) are offsets from the view
 * centre, while right x and bottom y (rect[1], rect[2]) are absolute, so each conversion adds or
 * subtracts the centre for the first pair only. NewLabelCorner and LayOutLabels stack labels down
 * from the top-left, and RescaleFrameLabels keeps frame-anchored labels in place as the view
 * resizes. LabelBoxOnPicture feeds hit testing in LabelAt, and MoveLabelCorner places a label by
 * hand.
 */
#include "plot/EquationLabel.h"

#include <cmath>

namespace zv {

// Fields are written in record order, and their sizes add up to the 179 bytes of
// kEquationLabelBytes: 2+1+61+4+4×10+60+2+4+2+1+2.
void PackEquationLabel(const EquationLabel& l, BinaryWriter& out) {
    out.I16(l.item);
    out.U8(l.shown);
    // Text longer than 60 characters is cut before it is written into the 61-byte field.
    out.FixedText(l.text.substr(0, kLabelTextChars), kLabelTextChars + 1);
    out.U32(l.rgb);
    for (Real v : l.rect) out.Real10(v);
    out.Bytes(l.font);
    out.I16(l.pointSize);
    // The four link bytes are always written as zeros.
    out.Zeros(4);
    out.I16(l.anchor);
    out.U8(l.flag176);
    out.I16(l.definition);
}

// Reads into a local label and assigns out only when the reader reports no error, so a short or
// failing read leaves out unchanged. The reader's state is checked once, at the end.
ErrorCode UnpackEquationLabel(BinaryReader& in, EquationLabel& out) {
    EquationLabel l;
    l.item = in.I16();
    // Any non-zero byte becomes 1, so the shown flag is always 0 or 1.
    l.shown = in.U8() != 0 ? 1 : 0;
    l.text = in.FixedText(kLabelTextChars + 1);
    l.rgb = in.U32();
    for (Real& v : l.rect) {
        v = in.Real10();
        // A NaN or infinite coordinate is read as 0, so later pixel conversions never start from a
        // non-finite value.
        if (!std::isfinite(v)) v = 0;
    }
    in.Bytes(l.font);
    l.pointSize = in.I16();
    // The link bytes are skipped and not kept.
    in.Skip(4);
    l.anchor = in.I16();
    l.flag176 = in.U8();
    l.definition = in.I16();
    if (!in.ok()) return in.error();
    out = std::move(l);
    return err::kOk;
}

namespace {

// The world corner of a place given in pixels from the top-left of the view,
// relative to the view centre.
WorldPoint FromTopLeft(const WorldMap& map, Real dxPx, Real dyPx) {
    const ViewRect& v = map.View();
    // Pixel y grows downward while world y grows upward, hence the subtraction from yMax.
    return {v.xMin + dxPx * map.PixelSizeX() - v.centreX, v.yMax - dyPx * map.PixelSizeY() - v.centreY};
}

}  // namespace

WorldPoint NewLabelCorner(const WorldMap& map, int32_t lineHeightPx, const EquationLabel* previous) {
    // The first label goes 3 pixels in from the left and top edges.
    if (!previous) return FromTopLeft(map, 3, 3);
    const ViewRect& v = map.View();
    const Real line = lineHeightPx * map.PixelSizeY();
    // Keeps the previous left x and puts the new top one line below the previous top.
    WorldPoint p{previous->rect[0], previous->rect[3] - line};
    // Compared in absolute coordinates; the stored corner stays relative.
    if (p.y + v.centreY - v.yMin < line) p.y = previous->rect[3] + 2 * line;
    // Example: with a line of 0.5 world units and the previous top 0.3 above yMin in absolute
    // terms, the new top would be 0.2 above yMin, which is less than 0.5, so it goes to the
    // previous top plus 1.0 instead.
    return p;
}

void LayOutLabels(std::vector<EquationLabel>& labels, const WorldMap& map, int32_t lineHeightPx) {
    for (std::size_t c = 0; c < labels.size(); ++c) {
        // Row c sits c line heights below the first; for example, with 16-pixel lines label 2 is
        // 35 pixels from the top.
        const WorldPoint p = FromTopLeft(map, 3, 3 + static_cast<Real>(c) * lineHeightPx);
        labels[c].rect[0] = p.x;
        labels[c].rect[3] = p.y;
        // Only the near corner and the anchor change; the far corner keeps its last measured
        // value.
        labels[c].anchor = -2;
    }
}

void RescaleFrameLabels(std::vector<EquationLabel>& labels, Real newHalfWidth, Real newHalfHeight,
                        Real oldHalfWidth, Real oldHalfHeight) {
    // A degenerate old view gives no ratio; the labels then stay put.
    if (!(oldHalfWidth > 0) || !(oldHalfHeight > 0)) return;
    // Example: a half width growing from 5 to 10 gives fx = 2, so a label 3 units left of centre
    // moves to 6 units left.
    const Real fx = newHalfWidth / oldHalfWidth;
    const Real fy = newHalfHeight / oldHalfHeight;
    if (!std::isfinite(fx) || !std::isfinite(fy)) return;
    for (EquationLabel& l : labels) {
        // Labels placed by hand (-1) or with any other anchor keep their offsets.
        if (l.anchor != -2) continue;
        l.rect[0] *= fx;
        l.rect[3] *= fy;
    }
}

std::optional<LabelPixelBox> LabelBoxOnPicture(const EquationLabel& label, const WorldMap& map) {
    if (!label.shown || label.text.empty()) return std::nullopt;
    const ViewRect& v = map.View();
    // The near corner is converted after adding the centre back; the far corner is already
    // absolute.
    const Real left = map.PixelXExact(label.rect[0] + v.centreX);
    const Real top = map.PixelYExact(label.rect[3] + v.centreY);
    const Real right = map.PixelXExact(label.rect[1]);
    const Real bottom = map.PixelYExact(label.rect[2]);
    constexpr Real kFar = 1e6L;
    for (Real r : {left, top, right, bottom})
        if (!std::isfinite(r) || std::fabs(r) > kFar) return std::nullopt;
    // A label whose near corner lies left of or above the picture gives no box; the far corner's
    // sign is not checked.
    if (left < 0 || top < 0) return std::nullopt;
    return LabelPixelBox{RoundToInt(left), RoundToInt(top), RoundToInt(right), RoundToInt(bottom)};
}

int LabelAt(const std::vector<EquationLabel>& labels, const WorldMap& map, int px, int py) {
    // Walks from the last label down, so where boxes overlap the one drawn last wins; edge pixels
    // count as inside.
    for (std::size_t i = labels.size(); i-- > 0;) {
        const std::optional<LabelPixelBox> box = LabelBoxOnPicture(labels[i], map);
        if (box && px >= box->left && px <= box->right && py >= box->top && py <= box->bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void MoveLabelCorner(EquationLabel& label, const WorldMap& map, int px, int py) {
    const ViewRect& v = map.View();
    const WorldPoint corner = map.ToWorld(px, py);
    // Width and height are measured between absolute corners, so the far corner keeps its distance
    // from the new near corner.
    const Real width = label.rect[1] - (label.rect[0] + v.centreX);
    const Real height = label.rect[2] - (label.rect[3] + v.centreY);
    label.rect[0] = corner.x - v.centreX;
    label.rect[3] = corner.y - v.centreY;
    label.rect[1] = corner.x + width;
    label.rect[2] = corner.y + height;
    // -1 marks a hand-placed label, which RescaleFrameLabels leaves alone.
    label.anchor = -1;
}

}  // namespace zv
