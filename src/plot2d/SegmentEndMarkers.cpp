/*
 * Keeps the two point items that mark a segment's ends in step with the segment.
 * MakeSegmentEndMarkers first counts the markers that are missing and checks there is room for all
 * of them, so a failure leaves the array unchanged. It then finds or appends the marker for each
 * end, and TakeEnd copies that end's texts and form from the segment and recompiles the marker. A
 * marker is recognised by its derivation, its source index and its end slot.
 */
#include "plot2d/SegmentEndMarkers.h"

#include <array>

#include "plot2d/CompileItem.h"
#include "plot2d/ItemKind.h"

namespace zv {
namespace {

// A marker's MarkerEndpoint: the text slot of its end's first coordinate.
constexpr std::array<int16_t, 2> kEnds = {0, 2};

// Linear scan of all items. The first match wins, and -1 means the segment has no marker for that
// end.
int FindMarker(const ItemArray& items, int segment, int16_t end) {
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        if (p.derivation == kDerivedEndpointMarker && p.source == segment && p.MarkerEndpoint() == end) return i;
    }
    return -1;
}

// `end` is 0 or 2, so texts end and end + 1 are that end's pair; for end 2 the marker takes texts
// 2 and 3.
void TakeEnd(PlotItem& marker, const PlotItem& segment, int16_t end, FormulaTranslator& ft) {
    marker.texts[0] = segment.texts[static_cast<std::size_t>(end)];
    marker.texts[1] = segment.texts[static_cast<std::size_t>(end + 1)];
    marker.PolarForm() = segment.PolarForm();
    // A polar segment's texts are radius and angle, so the marker is put in the matching point
    // form.
    marker.PointForm() = segment.PolarForm() ? 1 : 0;
    CompileItem(marker, ft);
}

}  // namespace

ErrorCode MakeSegmentEndMarkers(ItemArray& items, int segment, int16_t pointSize, FormulaTranslator& ft,
                                std::vector<int>& added) {
    added.clear();
    int missing = 0;
    for (const int16_t end : kEnds) missing += FindMarker(items, segment, end) < 0;
    if (!items.HasRoom(missing)) return err::kNoHayEspacio;
    for (const int16_t end : kEnds) {
        int index = FindMarker(items, segment, end);
        if (index < 0) {
            if (ErrorCode e = items.AddItem(KindCode(ItemKind::Point), 0, 1, {}, index)) return e;
            PlotItem& marker = items.Item(index);
            marker.derivation = kDerivedEndpointMarker;
            marker.source = static_cast<int16_t>(segment);
            marker.MarkerEndpoint() = end;
            marker.colour = items.Item(segment).colour;
            marker.penWidth = pointSize;
            // A marker is a solid disc whatever the segment's line style.
            marker.ChosenLineStyle() = 0;
            marker.lineStyle = 0;
            added.push_back(index);
        }
        // Existing markers are refreshed here as well, so calling again after the segment's ends
        // are edited moves them.
        TakeEnd(items.Item(index), items.Item(segment), end, ft);
    }
    return err::kOk;
}

}  // namespace zv
