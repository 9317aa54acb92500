/*
 * Builds a data window's title and its body from an item's collected results, one line per result
 * separated by CR LF.
 */
#include "text/DataText.h"

#include <algorithm>

#include "resources/Resources.h"

namespace zv {

namespace {
constexpr int kNoDataYet = 171;  // "no hay datos todavía"
constexpr int kDataFor = 172;    // "datos para "
}  // namespace

std::string DataTitle(const PlotItem& item) { return res::String(kDataFor) + item.texts[4]; }

std::string DataText(const PlotItem& item, const NumberFormat& format) {
    if (item.results.empty()) return res::String(kNoDataYet);
    std::string text;
    for (const ItemResult& r : item.results) {
        if (!text.empty()) text += "\r\n";
        text += r.label + " = ";
        // A count of 0 or less is shown as one value, and a count above 4 as four. For example,
        // label "P" with count 2 gives "P = (a, b)".
        const int count = std::clamp<int>(r.count, 1, 4);
        if (count == 1) {
            text += FormatNumber(r.values[0], format);
            continue;
        }
        text += "(";
        for (int k = 0; k < count; ++k) {
            if (k > 0) text += ", ";
            text += FormatNumber(r.values[static_cast<std::size_t>(k)], format);
        }
        text += ")";
    }
    return text;
}

}  // namespace zv
