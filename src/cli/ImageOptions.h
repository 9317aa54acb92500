#pragma once
// What the drawing sub-commands share: the picture options ("-o", "--size
// WxH", "--scale N", "--aliased"), giving a window the client area a picture
// is to have, and writing the window's picture.
#include <iosfwd>
#include <string>

#include "cli/CommandOptions.h"

namespace zv {
class TPlotWin;
}
namespace zv::platform {
class Window;
}

namespace zv::cli {

inline constexpr int kSmallestPicture = 32;
inline constexpr int kLargestPicture = 8000;
inline constexpr int kLargestScale = 8;

// "WxH" with both sides between 32 and 8000 pixels.
bool ReadSizeOption(const std::string& text, int& width, int& height);
// "N", a whole number from 1 to 8.
bool ReadScaleOption(const std::string& text, int& scale);

struct PictureOptions {
    std::string output;
    int width = 0;
    int height = 0;
    bool sized = false;
    int scale = 1;         // image pixels per client pixel
    bool aliased = false;  // the exact pixel model instead of smooth drawing
    bool tikz = false;     // ".tex" as TikZ rather than PiCTeX
};

inline constexpr OptionSpec kPictureOptionTable[] = {
    {"-o", true}, {"--size", true}, {"--scale", true}, {"--aliased", false}, {"--tikz", false}};

// Takes `option` when it is a picture option: true then, with `why` empty or
// saying what is wrong with its value.
bool TakePictureOption(const ReadOption& option, PictureOptions& picture, std::string& why);

// Moves the window so that its client area is width x height (the frame
// takes its share first); false when the platform would not give that size.
bool SizeClientArea(platform::Window& window, int width, int height);

// The output name's extension chooses the format: ".png", ".svg", ".pdf",
// ".emf", ".tex" (PiCTeX, TikZ with --tikz) or ".tikz". Any other is refused before
// anything is drawn or written: "error 12: MESSAGE: PATH" and exit code 2;
// 0 when the name is one the tool writes.
int RefuseUnwritableOutput(const PictureOptions& picture, std::ostream& err);

// Writes what the painted window shows to picture.output in the format its
// extension names; PNG at picture.scale x the pixels. Returns the exit code,
// after "error 12: MESSAGE: PATH" when the file could not be written.
int WritePicture(TPlotWin& window, const PictureOptions& picture, std::ostream& err);

}  // namespace zv::cli
