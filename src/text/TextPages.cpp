/*
 * Lays a text window's text out for printing. LinesPerPage turns the printer's vertical
 * resolution, the paper width and the top offset into a line count, and PaginateText cuts the text
 * into lines of at most kPrintedLineLimit characters and groups them into pages of that many
 * lines.
 */
#include "text/TextPages.h"

#include <algorithm>
#include <cmath>

#include "base/Real.h"

namespace zv {

namespace {
constexpr double kInchesPerMm = 0.03937007874015748;
}

Real PrintedOffset(Real inches) { return std::isfinite(inches) ? std::max(inches, kMinimumPrintOffset) : kMinimumPrintOffset; }

int LinesPerPage(int dpiY, double paperWidthMm, Real topOffsetInches, int lineHeight) {
    // A4 paper is 210 mm, about 8.27 inches, which is not above 9, so the page is 10 inches; a 1
    // inch top offset at 600 dpi leaves 5400 pixels, and 50-pixel lines give 108 lines.
    const Real pageInches = (paperWidthMm * kInchesPerMm > 9 ? 7.5L : 10.0L) - topOffsetInches;
    const int32_t pixels = RoundToInt(static_cast<Real>(dpiY) * pageInches);
    if (lineHeight <= 0) return 1;
    return std::max(1, pixels / lineHeight);
}

std::vector<std::vector<std::string>> PaginateText(std::string_view text, int linesPerPage) {
    linesPerPage = std::max(1, linesPerPage);
    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> page;
    std::string line;
    auto endLine = [&] {
        page.push_back(line);
        line.clear();
        if (static_cast<int>(page.size()) >= linesPerPage) {
            pages.push_back(std::move(page));
            page.clear();
        }
    };
    auto endPage = [&] {
        if (!page.empty()) pages.push_back(std::move(page));
        page.clear();
    };
    std::size_t i = 0;
    // find gives npos when there is no zero, so min keeps the whole text.
    const std::size_t end = std::min(text.size(), text.find('\0'));
    while (i < end) {
        const char c = text[i];
        if (c == '\f') {
            endLine();
            endPage();
            ++i;
        } else if (c == '\r' || c == '\n') {
            endLine();
            i += (c == '\r' && i + 1 < end && text[i + 1] == '\n') ? 2 : 1;
        } else {
            // The line is closed before the next character is added, so a 300-character line
            // prints as 258 and 42.
            if (line.size() == kPrintedLineLimit) endLine();
            line.push_back(c);
            ++i;
        }
    }
    // A text that ends with a line end leaves this empty, so no blank line is added after it.
    if (!line.empty()) endLine();
    endPage();
    return pages;
}

}  // namespace zv
