#pragma once
// The steps of ParseFormula, each a small function over the working text or
// the token array. Internal to the formula folder.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "formula/ExprNode.h"
#include "formula/UserFunction.h"

namespace zv::parse {

// The working text holds at most this many characters; every step that
// lengthens it checks the bound (error 17).
inline constexpr std::size_t kMaxText = 4999;

inline unsigned Byte(const std::string& text, std::size_t i) { return static_cast<unsigned char>(text[i]); }
inline bool IsLetterByte(unsigned b) { return b >= '@' && b <= 'Z'; }
// The ')' closing the '(' at `open`, or npos.
std::size_t FindClose(const std::string& text, std::size_t open);

// Steps 0 and 1: copy without spaces, upper case, bracket kinds and balance.
ErrorCode PrepareText(std::string_view input, std::string& text);
// Step 2: textual expansion of user-function calls.
ErrorCode ExpandUserFunctions(std::string& text, const UserFunctionList& functions);
// Step 3: byte 253 becomes "^2"; other bytes above 127 are refused.
ErrorCode ExpandSquares(std::string& text);
// Step 4: runs of letters become keyword codes, single letters and '*'.
ErrorCode ReadKeywords(std::string& text, bool complexMode);
// Step 5: SUM, PROD and CHI calls.
ErrorCode RewriteSumsAndChi(std::string& text);
// Step 6: '-' in operand position becomes the unary minus.
void MarkUnaryMinus(std::string& text);
// Steps 7 to 14: tokens, numbers, factorials, commas, grammar, tree, post-passes.
ErrorCode BuildTree(const std::string& text, Tree& out);

}  // namespace zv::parse
