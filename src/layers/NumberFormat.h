#pragma once
// How a window writes numbers for people: in dialogs, lists, labels, tables
// and exported files. Always with a decimal point and no grouping, whatever
// the user's locale says, so that every text can be read back as a formula.
#include <string>

#include "base/ErrorCodes.h"
#include "base/Real.h"

namespace zv {

inline constexpr int kMaxDecimals = 15;

struct NumberFormat {
    int decimals = 5;
    int width = 7;
    bool scientific = false;
    Real roundingUnit = 1e-5L;
    // Which fields the window's format dialog offers.
    bool offerWidth = false;
    bool offerScientific = false;
    bool offerDecimals = true;
};

// printf's "%<width>.<decimals>Lf": right-aligned in at least width
// characters, rounded to that many decimals.
std::string FormatFixed(Real value, int width, int decimals);
// printf's "%<decimals+3>.<decimals>LE" with the exponent written as a power
// of ten the formula language reads: 1.50000*10^03, 2.50*10^-07.
std::string FormatScientific(Real value, int decimals);
// The window's format for one number.
std::string FormatNumber(Real value, const NumberFormat& format);

// The dialog resource of the format dialog: "FW", "DP", "DPSN", "FWDP" or
// "FWDPSN".
std::string NumberFormatDialogName(const NumberFormat& format);

// Takes the values of the format dialog: decimals outside 0 to 15 give
// error 17 and change nothing. The width becomes at least decimals + 2
// (exactly that when the dialog offers no width), at least decimals + 9
// with scientific notation.
ErrorCode ApplyNumberFormat(NumberFormat& format, int decimals, int width, bool scientific);

}  // namespace zv
