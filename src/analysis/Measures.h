#pragma once
// The measures of one curve computed by integration: arc length, sector
// area, volume and area of revolution about a line a·x + b·y = c, and what
// the integration dialogs read (the interval fields).
#include <string_view>

#include "analysis/IntegrateSums.h"
#include "plot/PlotItem.h"

namespace zv {

enum class MeasureKind { ArcLength, Sector, Volume, Surface };

// The line a·x + b·y = c a curve is revolved about; the x-axis by default.
struct Axis {
    Real a = 0, b = 1, c = 0;
};

struct MeasureResult {
    ErrorCode code = err::kOk;
    Real value = 0;
    bool interrupted = false;  // partial: shown but not recorded
};

// The measure of an explicit, polar or parametric item over [lower, upper]
// of its variable. 15 for another item, 6 for an axis with a² + b² < 1e-16.
MeasureResult MeasureCurve(MeasureKind kind, const PlotItem& item, FormulaTranslator& ft, Real lower, Real upper,
                           int32_t n, const Axis& axis, RandomSource& random, const StopPoll& poll = {});

// The result key and label string of each measure: 53/176, 55/189, 54/199, 56/189.
int16_t MeasureKey(MeasureKind kind);
int MeasureLabelString(MeasureKind kind);

// The interval fields of the integration dialogs: lower (may carry "@K",
// returned in `link`, 0 for none), upper, and n in 1 .. 2147483647 (17
// otherwise); upper < lower + 1e-16 gives 6. Codes carry 1000 × the field
// number (1 lower, 2 upper, 3 n).
struct IntervalFields {
    Real lower = 0, upper = 1;
    int32_t n = 1;
    int link = 0;
};
ErrorCode ReadInterval(FormulaTranslator& ft, std::string_view lower, std::string_view upper, std::string_view n,
                       IntervalFields& out);

}  // namespace zv
