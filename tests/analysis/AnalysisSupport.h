#pragma once
// Items for the analysis tests: a formula line made into a compiled item.
#include <gtest/gtest.h>

#include <string>

#include "analysis/FormulaItem.h"
#include "plot/CompileItem.h"

namespace zv::test {

inline PlotItem Curve(FormulaTranslator& ft, const std::string& formula, Real lower, Real upper) {
    PlotItem item;
    EXPECT_EQ(MakeFormulaItem(formula, ft, lower, upper, item), err::kOk) << formula;
    return item;
}

// An item of the kind with the given texts (slot by slot), compiled.
inline PlotItem Compiled(FormulaTranslator& ft, int16_t kind, std::initializer_list<std::string> texts) {
    PlotItem item = MakeDefaultItem(kind);
    int slot = 0;
    for (const std::string& t : texts) item.texts[slot++] = t;
    EXPECT_EQ(CompileItem(item, ft), err::kOk);
    return item;
}

}  // namespace zv::test
