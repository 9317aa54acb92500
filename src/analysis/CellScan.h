#pragma once
// The scanning scheme of the search tools: the interval is cut into 101
// equal cells and each search goes on at the cell after the last one it
// examined, wrapping around, so that repeated searches step through the
// solutions from left to right.
#include <functional>
#include <vector>

#include "formula/FormulaTranslator.h"

namespace zv {

inline constexpr int kScanCells = 101;
// More flat cells than this in a fruitless pass: "demasiado".
inline constexpr int kTooManyFlatCells = 10;

// What a search looks for in each cell.
struct CellRule {
    ExprNode* f = nullptr;       // the tree whose zeros are searched
    ExprNode* df = nullptr;      // its derivative, for zeros where f only touches 0; may be null
    op::Code letter = op::kLetterX;
    Real tolerance = 0;          // bisection width
    // Whether a root bisection found (code 0) counts; empty: always.
    std::function<bool(Real root)> acceptRoot;
    // After another code: whether a zero of df counts (f touches 0 there);
    // empty: no second attempt.
    std::function<bool(Real root)> acceptTouch;
};

struct ScanOutcome {
    bool found = false;
    Real root = 0;
    int flatCells = 0;
    int cellsExamined = 0;
};

// Examines at most `maxCells` cells of [lo, hi] from `nextCell` on, stopping
// at the first accepted root; `nextCell` ends after the last cell examined.
ScanOutcome ScanCells(FormulaTranslator& ft, const CellRule& rule, Real lo, Real hi, int& nextCell,
                      int maxCells = kScanCells);

// How a search that found nothing reports it: 2 ("no se encontró") or 116
// ("demasiado") after too many flat cells.
int NothingFoundCode(const ScanOutcome& outcome);

// Every root of one whole pass from cell 0, each once (a root on the border
// of two cells is found in both).
std::vector<Real> ScanWholePass(FormulaTranslator& ft, const CellRule& rule, Real lo, Real hi, int* flatCells = nullptr);

}  // namespace zv
