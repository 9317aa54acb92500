// libFuzzer target over the formula language: parse, evaluate, differentiate
// and evaluate the derivative. The first byte chooses the mode, the letter of
// differentiation and the point; the rest is the formula text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/FormulaTranslator.h"

namespace {

using zv::ExprNode;
namespace op = zv::op;

// Loops the language runs on purpose (huge sums, long iterations) would only
// time the fuzzer out; such trees are parsed and differentiated but not evaluated.
bool RunsLong(const ExprNode* n) {
    if (!n) return false;
    if (n->op == op::kIter && n->state > 1000) return true;
    if ((n->op == op::kSum || n->op == op::kProd) && n->right) {
        const ExprNode* bounds = n->right.get();
        if (!bounds->left || !bounds->right || bounds->left->op != op::kNumber || bounds->right->op != op::kNumber)
            return true;
        const long double span = bounds->right->value.re - bounds->left->value.re;
        if (!(span < 1000)) return true;
    }
    return RunsLong(n->left.get()) || RunsLong(n->right.get()) || RunsLong(n->third.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    zv::FormulaTranslator translator;
    translator.complexMode = (control & 1) != 0;
    constexpr op::Code kLetters[] = {op::kLetterX, op::kLetterY, op::kLetterZ, op::kLetterT};
    const op::Code letter = kLetters[(control >> 1) & 3];
    const zv::Real points[] = {0, 1, -2.5L, 0.5L};
    const zv::Real x = points[(control >> 3) & 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    zv::Tree tree;
    if (translator.ParseFormula(text, tree) != 0) return 0;
    const bool evaluate = !RunsLong(tree.get());
    translator.SetVariable(op::kLetterX - op::kAt, x);
    translator.SetVariable(op::kLetterY - op::kAt, x / 2);
    if (evaluate) translator.EvaluateTree(tree.get());
    zv::Tree derivative = translator.Differentiate(tree.get(), letter);
    if (evaluate) translator.EvaluateTree(derivative.get());
    return 0;
}
