#pragma once
// The block that begins every defaults file and every plot document: the
// window's kind and format version, placement, print format, fonts, colour
// roles and colour table. A file of another window kind is refused here.
#include <cstddef>
#include <cstdint>

#include "base/BinaryIO.h"
#include "layers/ColourTable.h"
#include "layers/FontRoles.h"
#include "layers/PrintFormat.h"

namespace zv {

inline constexpr int32_t kPlot2Kind = 841;    // 2D window, guess and mapping windows
inline constexpr int32_t kPlanetsKind = 842;  // orbital simulation
inline constexpr int32_t kPlot3Kind = 961;    // 3D window, level curves, stereograms
inline constexpr int32_t kTimeKind = 712;     // time windows: any code the others do not use
inline constexpr int32_t kDocumentVersion = 19;

inline constexpr std::size_t kWindowStateHeaderBytes = 1102;
// Both stamps must be found before a stored colour table is believed.
inline constexpr int32_t kColourStamp1 = 19451947;
inline constexpr int32_t kColourStamp2 = 19471945;

struct WindowPlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool maximised = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// What the header carries of a window, gathered from the layers that own it.
struct WindowState {
    WindowPlacement placement;
    bool colourEdit = true;  // a colour change marks the document changed
    PrintFormat print;
    FontRoles fonts = DefaultFontRoles(96);
    ColourRoles roles;
    ColourTable colours;
};

// The kind code a header is written with: the one asked for, or the
// window's own when the caller asks for a code below 1.
constexpr int32_t HeaderKindCode(int32_t requested, int32_t own) { return requested < 1 ? own : requested; }

// Writes the 1 102 bytes with format version 19. Print lengths are stored
// as hundredths of an inch, rounded as pixels are.
void WriteWindowStateHeader(BinaryWriter& out, int32_t kindCode, const WindowState& state);

// Reads a header and returns its format version, or 0 when the kind code
// differs from ownKind or the input ends inside the header. The state is
// changed only when the whole header was read and the version is positive:
// the placement, print values, the stored fonts and colour roles (within the
// window's ten fonts and fifteen roles, the excess dropped, a role outside
// the table keeping its index) and, when both stamps are right, the colour
// table. A stored print scale of 0 means 1 cm per unit in width mode.
int32_t ReadWindowStateHeader(BinaryReader& in, int32_t ownKind, WindowState& state);

}  // namespace zv
