#include "text/TextOffsets.h"

#include <cmath>
#include <cstdio>


namespace zv {

namespace {
constexpr Real kCmPerInch = 2.54L;
constexpr ErrorCode kFieldStep = 1000;
constexpr Real kSmallestField = 0.63L;  // a quarter inch in two decimals of centimetres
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
        // The smallest offset shows as 0.63 cm; what the field shows must read
        // back. The printout raises anything below a quarter inch to it.
        if (code == err::kOk && !(std::isfinite(cm) && cm >= kSmallestField - 1e-9L))
            code = err::kFueraDeLimites;
        if (code != err::kOk) return static_cast<ErrorCode>(kFieldStep * (k + 1) + code);
        values[k] = cm / kCmPerInch;
    }
    leftInches = values[0];
    topInches = values[1];
    return err::kOk;
}

}  // namespace zv
