/*
 * Holds the per-kind table and the lookups over it. FindKind scans the rows by code, and
 * DialogTemplate maps a code, or the polynomial code when asked, to that row's template name.
 * IsKnownKind and Is2DKind are plain range tests that never read the table. So a code IsKnownKind
 * accepts can still have no row, such as 214 or 304, and FindKind then returns nullptr.
 */
#include "plot/ItemKind.h"

#include <algorithm>

namespace zv {
namespace {

// Buffer sizes shared by the sampled 3D rows, in ItemBuffers order: points, entries, reals, bytes.
constexpr ItemBuffers kSampled3D{6000, 6000, 6000, 6000};

// One row per kind with behaviour of its own in the plane; 3D rows carry
// only their buffers here.
constexpr KindInfo kKinds[] = {
    {201, "EQUA201", {"", "xsin(x)", "", "", ""}, false, false, {}},
    {202, "EQUA202", {"", "", "3cos(2t)", "", ""}, true, false, {}},
    {203, "EQUA203", {"3cos(3t)", "3sin(4t)", "", "", ""}, true, false, {}},
    {204, "EQUA204", {"", "", "", "", "xx+yy=13"}, false, false, {}},
    {205, "EQUA205", {"-1.5", "3.0", "3.5", "1.0", ""}, false, false, {}},
    {206, "EQUA206", {}, false, false, {}},
    {207, "EQUA207", {}, false, false, {}},
    {208, "EQUA208", {"2.54", "1.732", "3.141", "", ""}, false, false, {}},
    {209, "EQUA309", {"2.54", "pi/3", "", "", ""}, false, false, {}},
    {210, "EQUA210", {"xx-yy", "2xy", "", "", ""}, false, true, {}},
    {211, "EQUA211", {"", "", "x-y", "", ""}, false, true, {}},
    {212, "EQUA212", {"1+abs(x)-y", "x", "", "", ""}, false, false, {}},
    {213, "EQUA213", {}, false, false, {9, 0, 9, 0}},
    {215, "EQUA215", {}, false, false, {0, 0, 128, 0}},
    {218, "EQUA218", {}, false, false, {}},
    {219, "EQUA219", {}, false, false, {120, 24, 288, 0}},
    {301, "EQUA301", {}, false, false, kSampled3D},
    {302, "EQUA302", {}, false, false, kSampled3D},
    {303, "EQUA303", {}, false, false, kSampled3D},
    {306, "EQUA306", {}, false, false, kSampled3D},
    {307, "EQUA307", {}, false, false, kSampled3D},
    {315, "EQUA315", {}, false, false, kSampled3D},
    {316, "EQUA316", {}, false, false, kSampled3D},
    {310, "EQUA310", {"10y-10x", "28x-y-xz", "xy-8z/3", "", ""}, false, false, {}},
    {312, "EQUA312", {"0.96x-0.28y", "0.28x+0.96y", "z+0.01", "", ""}, false, false, {}},
};

}  // namespace

// Linear scan that returns the first row with a matching code. The codes in the table are unique,
// so that first row is the only match.
const KindInfo* FindKind(int16_t code) {
    const auto* it = std::find_if(std::begin(kKinds), std::end(kKinds), [code](const KindInfo& k) { return k.code == code; });
    return it == std::end(kKinds) ? nullptr : it;
}

// Checks ranges only, so a code with no table row still passes, for example 214, 304 or 402.
bool IsKnownKind(int16_t code) {
    return (code >= 201 && code <= 219) || (code >= 301 && code <= 317) || (code >= 401 && code <= 403);
}

// Tests the 201..299 range only and does not consult the table.
bool Is2DKind(int16_t code) { return code >= 201 && code <= 299; }

// The polynomial flag replaces the code with 213 whatever the item's own kind, so code 201 with
// polynomial true gives EQUA213. A code with no row, such as 214, gives an empty view.
std::string_view DialogTemplate(int16_t code, bool polynomial) {
    const KindInfo* k = FindKind(polynomial ? KindCode(ItemKind::Polynomial) : code);
    return k ? k->templateName : std::string_view{};
}

}  // namespace zv
