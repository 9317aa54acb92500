// The stages of the parser that work on the token array and build the tree.
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <vector>

#include "formula/Constants.h"
#include "formula/Keywords.h"
#include "formula/OpCodes.h"
#include "formula/ParserSteps.h"
#include "formula/TreeWalk.h"

namespace zv::parse {

namespace {

// One entry of the token array. `value` holds a number's value or, for a join, its letter index
// 1..26; `commas` counts the commas that ResolveCommas handed this function's code.
struct Token {
    Complex value;
    op::Code code = 0;
    uint16_t commas = 0;
    uint16_t factsBefore = 0;  // FACT codes still to be placed before this token
    bool fromComma = false;    // a comma that took its function's code
};

using Tokens = std::vector<Token>;

// A value ends at a number, a letter or a ')'. CheckGrammar uses this both to place implied
// products and to accept infix operators and closing brackets.
bool IsValueEnd(op::Code c) { return c == op::kNumber || c == op::kClose || op::IsLetter(c); }

// Numbers are always read with a decimal point, whatever the user's locale.
Real ReadDecimal(const std::string& digits) {
    // The "C" numeric locale is created once, on the first call, and kept for the rest of the
    // process, so the decimal point is always '.'.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(digits.c_str(), nullptr, cLocale);
}

// One token per byte; a join takes the letter byte after it as its value.
ErrorCode MakeTokens(const std::string& text, Tokens& tokens) {
    const kw::CharClasses& cls = kw::Classes();
    // The working text has at most kMaxText bytes, and a join's two bytes give a single token, so
    // the token count never exceeds the text size.
    tokens.reserve(text.size() * 2 + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned b = Byte(text, i);
        Token t;
        t.code = static_cast<op::Code>(b);
        if (b == op::kJoin) {
            if (i + 1 >= text.size()) return err::kNoEntiendo;
            // ReadKeywords writes JOINA..JOINZ as the join code followed by code minus 1000, so
            // the next byte must be 1..26. A join as the last byte, or any other byte after it, is
            // refused.
            const unsigned letter = Byte(text, ++i);
            if (letter < 1 || letter > 26) return err::kNoEntiendo;
            t.value = Complex(letter);
        } else if (!cls.valid[b]) {
            return err::kNoEntiendo;
        }
        tokens.push_back(t);
    }
    return err::kOk;
}

// Named constants become numbers.
void MakeConstants(Tokens& tokens) {
    for (Token& t : tokens) {
        // Only the five named constants fall through to the rewrite below. Every other token
        // leaves through `continue`, untouched.
        Real v = 0;
        switch (t.code) {
            case op::kPi: v = kPiValue; break;
            case op::kPhi: v = kPhiValue; break;
            case op::kNinf: v = NinfValue(); break;
            case op::kPinf: v = PinfValue(); break;
            case op::kDeg: v = kDegValue; break;
            default: continue;
        }
        t.code = op::kNumber;
        t.value = Complex(v);
    }
}

// Runs of digits and points; the conversion stops at a second point.
void MakeNumbers(Tokens& tokens) {
    // Digits and points are merged into one kNumber token. For "1.2.3", strtold_l stops at the
    // second point and the value is 1.2. A lone "." converts nothing and gives 0.
    auto isDigit = [](op::Code c) { return (c >= '0' && c <= '9') || c == '.'; };
    Tokens out;
    out.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size();) {
        if (!isDigit(tokens[i].code)) {
            out.push_back(tokens[i++]);
            continue;
        }
        std::string run;
        while (i < tokens.size() && isDigit(tokens[i].code)) run.push_back(static_cast<char>(tokens[i++].code));
        Token t;
        t.code = op::kNumber;
        t.value = Complex(ReadDecimal(run));
        out.push_back(t);
    }
    tokens.swap(out);
}

// A token with only its code set; value, counts and flags keep their defaults.
Token Plain(op::Code code) {
    Token t;
    t.code = code;
    return t;
}

// Postfix '!' becomes FACT before its operand. FACT codes are counted on the '(' they precede and placed at the
// end, so that a long chain of marks costs no repeated shifting.
ErrorCode MakeFactorials(Tokens& tokens) {
    Tokens out;
    out.reserve(tokens.size() * 2);
    for (const Token& t : tokens) {
        if (t.code != op::kFactMark) {
            out.push_back(t);
            continue;
        }
        // A '!' with nothing before it has no operand.
        if (out.empty()) return err::kNoEntiendo;
        if (out.back().code == op::kClose) {
            // After a ')', the matching '(' is found by scanning back with a depth count. For
            // "(X+1)!" the count goes to that '(', which gains one pending FACT.
            int depth = 0;
            std::size_t j = out.size();
            while (j-- > 0) {
                if (out[j].code == op::kClose) ++depth;
                if (out[j].code == op::kOpen && --depth == 0) break;
            }
            // The unsigned index wraps past zero when no '(' matches.
            if (j == static_cast<std::size_t>(-1)) return err::kNoEntiendo;
            ++out[j].factsBefore;
        } else {
            // A single-token operand is wrapped in brackets. "3!" gives ( # ) with one FACT
            // pending on the new '('. A second '!' then finds that ')' and raises the count to
            // two.
            Token operand = out.back();
            out.back() = Plain(op::kOpen);
            out.back().factsBefore = 1;
            out.push_back(operand);
            out.push_back(Plain(op::kClose));
        }
    }
    tokens.clear();
    for (const Token& t : out) {
        // The pending FACT codes are emitted just before their '(', and the count is cleared so
        // that the tokens leaving this stage carry none.
        for (int k = 0; k < t.factsBefore; ++k) tokens.push_back(Plain(op::kFact));
        tokens.push_back(t);
        tokens.back().factsBefore = 0;
    }
    return err::kOk;
}

// Each comma takes the code of the two- or multi-argument function whose
// parentheses hold it, so MAX(A,B,C) becomes the infix chain (A max B max C).
ErrorCode ResolveCommas(Tokens& tokens) {
    const kw::CharClasses& cls = kw::Classes();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].code != op::kComma) continue;
        // The scan goes back to the '(' that directly encloses the comma. Brackets closed on the
        // way raise the depth, so inner groups are skipped.
        int depth = 0;
        std::size_t j = i;
        bool found = false;
        while (j-- > 0) {
            if (tokens[j].code == op::kClose) ++depth;
            if (tokens[j].code == op::kOpen) {
                if (depth == 0) {
                    found = true;
                    break;
                }
                --depth;
            }
        }
        // The enclosing '(' must have a token before it, and that token must be a two- or
        // multi-argument function. A '(' right after a comma that already took a code (fromComma)
        // is refused, so "MAX(A,(B,C))" fails.
        if (!found || j == 0) return err::kNoEntiendo;
        Token& fn = tokens[j - 1];
        if (fn.fromComma || !(kw::In(cls.twoArg, fn.code) || kw::In(cls.multiArg, fn.code))) return err::kNoEntiendo;
        tokens[i].code = fn.code;
        // The value is copied along with the code, so a comma standing for a join carries the same
        // letter index. TreeBuilder reads that index into the node's state.
        tokens[i].value = fn.value;
        tokens[i].fromComma = true;
        ++fn.commas;
    }
    Tokens out;
    out.reserve(tokens.size());
    for (const Token& t : tokens) {
        if (t.fromComma) {
            out.push_back(t);
            continue;
        }
        const bool two = kw::In(cls.twoArg, t.code);
        // A two-argument function with more than one comma is too many arguments. A function whose
        // commas took its code is dropped: MAX ( A , B , C ) leaves ( A max B max C ).
        if (two && t.commas > 1) return err::kDemasiadosArgumentos;
        if ((two || kw::In(cls.multiArg, t.code)) && t.commas >= 1) continue;
        out.push_back(t);
    }
    tokens.swap(out);
    return err::kOk;
}

// Implied products are inserted, then every token must stand where the
// grammar admits it.
ErrorCode CheckGrammar(Tokens& tokens) {
    const kw::CharClasses& cls = kw::Classes();
    Tokens out;
    out.reserve(tokens.size() * 2 + 1);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        out.push_back(tokens[i]);
        // The sentinel stands for "nothing" past the last token.
        const op::Code next = i + 1 < tokens.size() ? tokens[i + 1].code : op::kSentinel;
        // An implied '*' goes between a value end and a following number, '(', letter or prefix
        // function. "2X" gives # * X, and ")(" gives ) * (.
        if (IsValueEnd(tokens[i].code) &&
            (next == op::kNumber || next == op::kOpen || op::IsLetter(next) || kw::In(cls.prefix, next)))
            out.push_back(Plain(op::kMul));
    }
    // The second pass checks each token against its neighbours, with the sentinel before the first
    // and after the last. For example, an infix operator needs a value end on its left and an
    // operand start on its right.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const op::Code c = out[i].code;
        const op::Code prev = i ? out[i - 1].code : op::kSentinel;
        const op::Code next = i + 1 < out.size() ? out[i + 1].code : op::kSentinel;
        const bool prevContext = kw::In(cls.operatorContext, prev);
        const bool nextStart = kw::In(cls.operandStart, next);
        const bool nextEnds = next == op::kSentinel || next == op::kClose || kw::In(cls.infix, next);
        bool ok = false;
        if (c == op::kOpen)
            ok = (kw::In(cls.prefix, prev) || prevContext) && nextStart;
        else if (c == op::kClose)
            ok = IsValueEnd(prev) && nextEnds;
        else if (c == op::kNumber || op::IsLetter(c))
            ok = prevContext && nextEnds;
        else if (kw::In(cls.infix, c))
            ok = IsValueEnd(prev) && nextStart;
        else if (c == op::kNeg)
            ok = (prev == op::kNumber || op::IsLetter(prev) || prevContext) && nextStart;
        else if (kw::In(cls.prefix, c))
            ok = prevContext && next == op::kOpen;
        if (!ok) return err::kDatosInconsistentes;
    }
    tokens.swap(out);
    return err::kOk;
}

// The token array as a linked list, reduced group by group.
class TreeBuilder {
public:
    // Indices 0..n-1 are the tokens, n is the head and n+1 the tail. The two sentinels have code 0
    // and no node, so IsOperand never accepts them. Brackets get no node either, since they are
    // unlinked once their group is reduced.
    explicit TreeBuilder(const Tokens& tokens) : n_(static_cast<int>(tokens.size())) {
        const int size = n_ + 2;
        code_.resize(size);
        prev_.resize(size);
        next_.resize(size);
        nodes_.resize(n_);
        for (int i = 0; i < n_; ++i) {
            const Token& t = tokens[i];
            code_[i] = t.code;
            prev_[i] = i ? i - 1 : Head();
            next_[i] = i + 1 < n_ ? i + 1 : Tail();
            if (t.code == op::kOpen || t.code == op::kClose) continue;
            nodes_[i] = MakeNode(t.code);
            if (t.code == op::kNumber) nodes_[i]->value = t.value;
            if (t.code == op::kJoin) nodes_[i]->state = static_cast<int32_t>(t.value.re);
        }
        // An empty token array links the head straight to the tail.
        next_[Head()] = n_ ? 0 : Tail();
        prev_[Tail()] = n_ ? n_ - 1 : Head();
    }

    // Each ')' is paired with the latest unmatched '('. The tokens between them are reduced to a
    // single operand before the brackets are unlinked, so inner groups always finish before the
    // groups around them. The last reduction runs over the whole list.
    ErrorCode Build(Tree& out) {
        std::vector<int> opens;
        for (int i = next_[Head()]; i != Tail();) {
            const int following = next_[i];
            if (code_[i] == op::kOpen) opens.push_back(i);
            if (code_[i] == op::kClose) {
                if (opens.empty()) return err::kFaltaParentesis;
                const int open = opens.back();
                opens.pop_back();
                if (ErrorCode e = Reduce(open, i)) return e;
                Unlink(open);
                Unlink(i);
            }
            i = following;
        }
        if (!opens.empty()) return err::kFaltaParentesis;
        if (ErrorCode e = Reduce(Head(), Tail())) return e;
        // After the last Reduce, exactly one operand is left after the head, and its node is the
        // root.
        out = std::move(nodes_[next_[Head()]]);
        return err::kOk;
    }

private:
    int Head() const { return n_; }
    int Tail() const { return n_ + 1; }
    // A number, a letter, or an operator that Apply has already given its operands.
    bool IsOperand(int i) const { return i < n_ && (code_[i] == op::kNumber || op::IsLetter(code_[i])); }
    void Unlink(int i) {
        next_[prev_[i]] = next_[i];
        prev_[next_[i]] = prev_[i];
    }

    // The operator at i takes its operands; it becomes an operand itself.
    ErrorCode Apply(int i, bool infix, int before, int after) {
        // The right operand is the next live entry. For an infix operator the left operand is the
        // previous one. Each operand must already be a finished operand and lie inside the group.
        const int r = next_[i];
        if (r == after || !IsOperand(r)) return err::kDatosInconsistentes;
        if (infix) {
            const int l = prev_[i];
            if (l == before || !IsOperand(l)) return err::kDatosInconsistentes;
            nodes_[i]->left = std::move(nodes_[l]);
            Unlink(l);
        }
        nodes_[i]->right = std::move(nodes_[r]);
        Unlink(r);
        // Only the code in code_ changes, which marks the entry as an operand for later passes;
        // the node keeps its own op.
        code_[i] = op::kNumber;
        return err::kOk;
    }

    // The eight precedence passes over the tokens strictly between `before` and `after`.
    ErrorCode Reduce(int before, int after) {
        const kw::CharClasses& cls = kw::Classes();
        struct Pass {
            bool (*match)(op::Code);
            bool rightToLeft;
        };
        // Pass order sets precedence. Right-to-left scanning makes '^' right associative: in 2^3^2
        // the right '^' takes 3 and 2 first. It also makes -X^2 the negation of X^2.
        static const Pass passes[] = {
            {[](op::Code c) { return kw::In(kw::Classes().prefix, c) && c != op::kNeg; }, false},
            {[](op::Code c) { return c == op::kNeg || c == op::kPow; }, true},
            {[](op::Code c) { return c == op::kMul || c == op::kDiv; }, false},
            {[](op::Code c) { return c == op::kAdd || c == op::kSub; }, false},
            {[](op::Code c) { return c == op::kBar; }, false},
            {[](op::Code c) { return c == op::kJoin; }, true},
            {[](op::Code c) {
                 return c == op::kSum || c == op::kProd || c == op::kSumTerm || c == op::kSumBounds;
             },
             false},
            {[](op::Code c) {
                 return (kw::In(kw::Classes().twoArg, c) || kw::In(kw::Classes().multiArg, c)) && c != op::kJoin;
             },
             false},
        };
        for (const Pass& pass : passes) {
            // After Apply, the list neighbour of i is already the entry beyond the consumed
            // operand, so the walk simply continues from i.
            int i = pass.rightToLeft ? prev_[after] : next_[before];
            while (i != (pass.rightToLeft ? before : after)) {
                if (i < n_ && pass.match(code_[i])) {
                    const bool infix = kw::In(cls.infix, code_[i]);
                    if (ErrorCode e = Apply(i, infix, before, after)) return e;
                }
                i = pass.rightToLeft ? prev_[i] : next_[i];
            }
        }
        const int only = next_[before];
        // An empty group "()", or one that still holds two or more entries after all passes, is
        // inconsistent.
        if (only == after || next_[only] != after || !IsOperand(only)) return err::kDatosInconsistentes;
        return err::kOk;
    }

    int n_;
    std::vector<op::Code> code_;
    std::vector<int> prev_, next_;
    std::vector<Tree> nodes_;
};

// Rewritings of the finished tree: unary minus, ITER counts, sum indexes,
// join pieces, two-argument LOG and the reciprocal inverse functions.
ErrorCode PostPass(Tree& slot) {
    ExprNode* n = slot.get();
    switch (n->op) {
        case op::kNeg:
            // A negated literal becomes the negated number itself. Any other operand u becomes
            // (-1) * u.
            if (n->right && n->right->op == op::kNumber) {
                Tree number = std::move(n->right);
                number->value = Complex(-number->value.re, -number->value.im);
                slot = std::move(number);
            } else {
                n->op = op::kMul;
                n->left = NumberNode(Complex(-1));
            }
            break;
        case op::kIter: {
            const ExprNode* count = n->left.get();
            // The iteration count must be a constant from 1 to kIntMax. The negated comparison
            // also turns away NaN.
            if (!count || count->op != op::kNumber || !(count->value.re >= 1) ||
                count->value.re > static_cast<Real>(kIntMax))
                return err::kFueraDeLimites;
            n->state = static_cast<int32_t>(count->value.re);
            break;
        }
        case op::kSumTerm:
            // The index of a sum or product must be a single letter A..Z; '@' is outside this
            // range.
            if (!n->right || n->right->op < op::kLetterA || n->right->op > op::kLetterZ) return err::kFueraDeLimites;
            break;
        case op::kJoin:
            // For JOINA(a|b, c), the bar pass builds (a|b) join c. Here the bar is split, giving
            // left a, third b and right c.
            if (n->left && n->left->op == op::kBar) {
                Tree bar = std::move(n->left);
                n->left = std::move(bar->left);
                n->third = std::move(bar->right);
            }
            break;
        case op::kLog2: {
            // log(b, x) = ln(x) / ln(b)
            Tree base = std::move(n->left);
            Tree x = std::move(n->right);
            n->op = op::kDiv;
            n->left = MakeNode(op::kLn, nullptr, std::move(x));
            n->right = MakeNode(op::kLn, nullptr, std::move(base));
            break;
        }
        case op::kArcsec:
        case op::kArccsc:
        case op::kArgsech:
        case op::kArgcsch: {
            static constexpr op::Code inverse[] = {op::kArccos, op::kArcsin, op::kArgcosh, op::kArgsinh};
            // The four codes 216..219 index the table in order. arcsec(u) becomes arccos(1/u), and
            // arccsc, argsech and argcsch follow the same pattern.
            n->op = inverse[n->op - op::kArcsec];
            n->right = MakeNode(op::kDiv, NumberNode(Complex(1)), std::move(n->right));
            break;
        }
        default: break;
    }
    return err::kOk;
}

}  // namespace

ErrorCode BuildTree(const std::string& text, Tree& out) {
    Tokens tokens;
    // The stage order matters. Constants become kNumber before digit runs are merged. Whole
    // numbers exist before '!' wraps its operand. Functions that took commas are gone before the
    // grammar check. The grammar check guarantees the shapes TreeBuilder's passes rely on.
    if (ErrorCode e = MakeTokens(text, tokens)) return e;
    MakeConstants(tokens);
    MakeNumbers(tokens);
    if (ErrorCode e = MakeFactorials(tokens)) return e;
    if (ErrorCode e = ResolveCommas(tokens)) return e;
    if (ErrorCode e = CheckGrammar(tokens)) return e;
    Tree tree;
    if (ErrorCode e = TreeBuilder(tokens).Build(tree)) return e;
    if (ErrorCode e = PostOrder(tree, PostPass)) return e;
    out = std::move(tree);
    return err::kOk;
}

}  // namespace zv::parse
