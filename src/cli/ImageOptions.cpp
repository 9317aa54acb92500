/*
 * Reads the picture options of the drawing sub-commands and, in builds with ZV_CLI_PLOT, sizes the
 * window and writes its picture in the format the output path selects. Without that macro the same
 * functions are stubs: sizing reports failure, every output is accepted, and every write returns
 * exit 2.
 */
#include "cli/ImageOptions.h"

#include <cstdio>
#include <ostream>

#include "cli/ErrorMessage.h"

#ifdef ZV_CLI_PLOT
#include "layers/windows/PictureFiles.h"
#include "layers/windows/PictureTeX.h"
#include "platform/FontDialog.h"
#include "platform/Image.h"
#include "platform/Picture.h"
#include "platform/Window.h"
#include "plot/windows/TPlotWin.h"
#endif

namespace zv::cli {

// The trailing %c makes sscanf return 3 when anything follows the height, so "800x600px" is
// refused; both sides must also lie within the picture limits.
bool ReadSizeOption(const std::string& s, int& w, int& h) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%dx%d%c", &w, &h, &extra) == 2 && w >= kSmallestPicture && h >= kSmallestPicture &&
           w <= kLargestPicture && h <= kLargestPicture;
}

bool ReadScaleOption(const std::string& s, int& scale) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%d%c", &scale, &extra) == 1 && scale >= 1 && scale <= kLargestScale;
}

// Returns false only for a word that is not a picture option, leaving it to the caller; a
// recognised option with a bad value still returns true and sets why.
bool TakePictureOption(const ReadOption& option, PictureOptions& picture, std::string& why) {
    why.clear();
    if (option.name == "-o") {
        picture.output = option.value;
    } else if (option.name == "--size") {
        if (!ReadSizeOption(option.value, picture.width, picture.height)) why = "bad --size";
        // sized is set whether or not the value was accepted; why tells the caller which.
        picture.sized = true;
    } else if (option.name == "--scale") {
        if (!ReadScaleOption(option.value, picture.scale)) why = "bad --scale";
    } else if (option.name == "--aliased") {
        picture.aliased = true;
    } else if (option.name == "--tikz") {
        picture.tikz = true;
    } else {
        return false;
    }
    return true;
}

#ifdef ZV_CLI_PLOT
// Makes the client area, not the outer window, width by height: the first move shows how much the
// frame takes, the second adds that back. For 800x600 with a first client of 784x561 the window
// becomes 816x639. Returns false if the client still differs.
bool SizeClientArea(platform::Window& window, int width, int height) {
    window.MoveWindow(0, 0, width, height);
    const platform::Size first = window.ClientSize();
    window.MoveWindow(0, 0, 2 * width - first.width, 2 * height - first.height);
    const platform::Size client = window.ClientSize();
    return client.width == width && client.height == height;
}

int RefuseUnwritableOutput(const PictureOptions& picture, std::ostream& err) {
    // A path whose extension names no known format is refused before anything is drawn, and the
    // report names the path.
    if (PictureFileFormatOf(picture.output, picture.tikz) != PictureFileFormat::Unknown) return 0;
    return ReportError(err, err::kNoSePuedeGuardar, picture.output);
}

int WritePicture(TPlotWin& window, const PictureOptions& picture, std::ostream& err) {
    const std::string& path = picture.output;
    const PictureFileFormat format = PictureFileFormatOf(path, picture.tikz);
    // Vector pictures are recorded after the paint, so they see the view the paint settled.
    ErrorCode code = err::kOk;
    switch (format) {
        case PictureFileFormat::Png: {
            // At scale 1 the client image is saved as shown; larger scales redraw at that factor.
            const bool saved = picture.scale > 1
                                   ? window.DrawPicture(picture.scale).Save(path, platform::ImageFormat::Png)
                                   : window.ClientImage().Save(path, platform::ImageFormat::Png);
            code = saved ? err::kOk : err::kNoSePuedeGuardar;
            break;
        }
        case PictureFileFormat::Emf:
        case PictureFileFormat::Svg:
        case PictureFileFormat::Pdf:
            code = WriteVectorPicture(window.RecordPicture(), path, format,
                                      MetafileFrame(window.ClientSize()),
                                      MetafileDescription(window.Kind(), path));
            break;
        case PictureFileFormat::Tex:
        case PictureFileFormat::Tikz: {
            // A LaTeX document as wide as the window at the screen's pixels per inch.
            TeXPictureOptions options;
            options.type = TeXDocumentType::LaTeXStandalone;
            // Pixels to centimetres through the screen's dots per inch: 800 pixels at 96 per inch
            // give 800 × 2.54 / 96 ≈ 21.17 cm.
            options.widthCm = window.ClientSize().width * 2.54L / platform::ScreenDpi();
            const TeXPictureText tex =
                PictureAsTeX(window.RecordPicture(), window.Map(), window.Format(), options,
                             format == PictureFileFormat::Tikz ? TeXDialect::Tikz : TeXDialect::Pictex);
            code = ReplaceFileWith(path, tex.text);
            break;
        }
        default: code = err::kNoSePuedeGuardar; break;
    }
    // Whatever code the writer returned, the report uses kNoSePuedeGuardar and names the path.
    if (code != err::kOk) return ReportError(err, err::kNoSePuedeGuardar, path);
    return 0;
}
#else
bool SizeClientArea(platform::Window&, int, int) { return false; }
int RefuseUnwritableOutput(const PictureOptions&, std::ostream&) { return 0; }
int WritePicture(TPlotWin&, const PictureOptions&, std::ostream&) { return 2; }
#endif

}  // namespace zv::cli
