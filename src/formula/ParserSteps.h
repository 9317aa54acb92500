#pragma once
// The stages of ParseFormula in the order it runs them, each a small
// function over the working text or the token array. Internal to the formula
// folder.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "formula/ExprNode.h"
#include "formula/UserFunction.h"

namespace zv::parse {

// The working text holds at most this many characters; every stage that
// lengthens it checks the bound (error 17).
inline constexpr std::size_t kMaxText = 4999;

inline unsigned Byte(const std::string& text, std::size_t i) { return static_cast<unsigned char>(text[i]); }
inline bool IsLetterByte(unsigned b) { return b >= '@' && b <= 'Z'; }
// The ')' closing the '(' at `open`, or npos.
std::size_t FindClose(const std::string& text, std::size_t open);

// Copy without spaces, upper case, bracket kinds and balance.
ErrorCode PrepareText(std::string_view input, std::string& text);
// Textual expansion of user-function calls.
ErrorCode ExpandUserFunctions(std::string& text, const UserFunctionList& functions);
// Byte 253 becomes "^2"; other bytes above 127 are refused.
ErrorCode ExpandSquares(std::string& text);
// Runs of letters become keyword codes, single letters and '*'.
ErrorCode ReadKeywords(std::string& text, bool complexMode);
// SUM, PROD and CHI calls.
ErrorCode RewriteSumsAndChi(std::string& text);
// '-' in operand position becomes the unary minus.
void MarkUnaryMinus(std::string& text);
// Tokens, numbers, factorials, commas, grammar, tree, post-passes.
ErrorCode BuildTree(const std::string& text, Tree& out);

}  // namespace zv::parse
