#include "text/TextOffsets.h"

#include <cmath>
#include <cstdio>

#include "text/TextPages.h"

namespace zv {

namespace {
constexpr Real kCmPerInch = 2.54L;
constexpr ErrorCode kFieldStep = 1000;
}  // namespace

std::string OffsetField(Real inches) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%4.2Lf", inches * kCmPerInch);
    return buffer;
}

ErrorCode ReadOffsetFields(std::string_view left, std::string_view top, const OffsetReader& read, Real& leftInches,
                           Real& topInches) {
    Real values[2] = {};
    const std::string_view fields[2] = {left, top};
    for (int k = 0; k < 2; ++k) {
        Real cm = 0;
        ErrorCode code = read(fields[k], cm);
        // The comparison in inches, with the tolerance of two printed decimals' worth.
        if (code == err::kOk && !(std::isfinite(cm) && cm / kCmPerInch >= kMinimumPrintOffset - 1e-12L))
            code = err::kFueraDeLimites;
        if (code != err::kOk) return static_cast<ErrorCode>(kFieldStep * (k + 1) + code);
        values[k] = cm / kCmPerInch;
    }
    leftInches = values[0];
    topInches = values[1];
    return err::kOk;
}

}  // namespace zv
