#pragma once
// The text windows' search: case-blind matching in Windows-1252 text, one
// step from the caret on, and where to scroll so that a match is easy to see.
#include <string_view>

namespace zv {

// The last search text a window keeps, terminating zero included.
inline constexpr int kSearchTextLength = 256;

// Looks for `needle` after `from` (the start of the current selection): the
// position advances by one before each comparison, except right after a text
// was loaded or a search failed (`restart` set), when the comparison at
// `from` itself comes first. A match may end at the very end of the text.
// Returns the match's start, or -1: then the caller puts the caret at the
// start and `restart` is set, so that the next search begins at the first
// character. `restart` is always cleared by a search that finds something.
int FindNext(std::string_view text, std::string_view needle, int from, bool& restart);

// The number of lines of a text with CR LF (or LF) line ends.
int CountLines(std::string_view text);
// The line (from 0) that holds position `pos`.
int LineOfPosition(std::string_view text, int pos);
// The first visible line that shows the match's line as the fourth one;
// -1 when the text is too short to scroll (fewer than four lines).
int FirstVisibleLineFor(std::string_view text, int matchStart);

}  // namespace zv
