#pragma once
// How a text window's text falls onto printed pages: where the lines start,
// how many fit a page, and the lines of each page.
#include <string>
#include <string_view>
#include <vector>

#include "base/Real.h"

namespace zv {

// The longest printed line; longer ones go on in the next line.
inline constexpr std::size_t kPrintedLineLimit = 258;
// No offset is printed nearer the paper's edge than this, in inches.
inline constexpr Real kMinimumPrintOffset = 0.25L;

// The offset the printout uses for one typed by the user.
Real PrintedOffset(Real inches);

// Lines a page holds: 7.5 inches of paper on a sheet wider than 9 inches
// (landscape), else 10, less the top offset; at least one line.
int LinesPerPage(int dpiY, double paperWidthMm, Real topOffsetInches, int lineHeight);

// The pages of the text, each a list of lines. A zero ends the text, a form
// feed ends the line and the page, CR LF (or a lone CR or LF) ends the line.
std::vector<std::vector<std::string>> PaginateText(std::string_view text, int linesPerPage);

}  // namespace zv
