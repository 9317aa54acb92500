#pragma once
// The values of the grid dialog and of the small axes dialogs (pen widths,
// minus sign, pi symbol), as texts and flags, without the dialog itself.
// The dialog shows GridDialogShown and hands what the user left in it to
// ApplyGridDialog, which keeps every valid value and silently ignores the
// others.
#include <cstdint>
#include <string>

#include "base/ErrorCodes.h"
#include "layers/AxesSettings.h"
#include "layers/NumberReader.h"

namespace zv {

struct GridDialogValues {
    bool axesShown = false;
    AxesKind kind = AxesKind::Both;
    bool ticksShown = true;
    bool arrows = false;
    bool gridDots = false;
    bool axisNamesShown = false;
    bool numbersOnX = false;
    bool numbersOnY = false;
    bool onFrame = false;
    bool piX = false;
    bool piY = false;
    int16_t gridFlags = 0;   // quadrants, rectangular, polar, dotted
    std::string xInterval;   // an "@" anywhere turns the origin mark on
    std::string yInterval;
    std::string xDecimals;   // a digit, optionally "@" and a suffix character code
    std::string yDecimals;
    std::string xFrequency;
    std::string yFrequency;
    std::string tickSize;    // percent of the screen width
    std::string polarSectors;
};

GridDialogValues GridDialogShown(const AxesSettings& s, int32_t screenWidth);

// True when anything changed: the window then marks its document changed
// and redraws.
bool ApplyGridDialog(AxesSettings& s, const GridDialogValues& in, const NumberReader& read, int32_t screenWidth);

// The pen-width dialogs: a negative width is error 14; a printer width
// below 1 becomes 1.
ErrorCode SetPenWidth(int16_t& width, int32_t value, bool printer);

// The minus-sign dialog: "ok" with a code from 32 to 255 turns the long
// minus on with it, "cancelar" turns it off; other codes are error 17.
ErrorCode SetLongMinus(AxesSettings& s, int32_t code, bool ok);

// The pi-symbol dialog: a code from 32 to 255, else error 17.
ErrorCode SetPiChar(AxesSettings& s, int32_t code);

}  // namespace zv
