#include "cli/ImageOptions.h"

#include <cstdio>
#include <ostream>

#include "cli/ErrorMessage.h"

#ifdef ZV_CLI_PLOT
#include "platform/Image.h"
#include "platform/Picture.h"
#include "platform/Window.h"
#include "plot/windows/TPlotWin.h"
#endif

namespace zv::cli {

namespace {

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool ReadSizeOption(const std::string& s, int& w, int& h) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%dx%d%c", &w, &h, &extra) == 2 && w >= kSmallestPicture && h >= kSmallestPicture &&
           w <= kLargestPicture && h <= kLargestPicture;
}

bool ReadScaleOption(const std::string& s, int& scale) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%d%c", &scale, &extra) == 1 && scale >= 1 && scale <= kLargestScale;
}

bool TakePictureOption(const ReadOption& option, PictureOptions& picture, std::string& why) {
    why.clear();
    if (option.name == "-o") {
        picture.output = option.value;
    } else if (option.name == "--size") {
        if (!ReadSizeOption(option.value, picture.width, picture.height)) why = "bad --size";
        picture.sized = true;
    } else if (option.name == "--scale") {
        if (!ReadScaleOption(option.value, picture.scale)) why = "bad --scale";
    } else if (option.name == "--aliased") {
        picture.aliased = true;
    } else {
        return false;
    }
    return true;
}

#ifdef ZV_CLI_PLOT
bool SizeClientArea(platform::Window& window, int width, int height) {
    window.MoveWindow(0, 0, width, height);
    const platform::Size first = window.ClientSize();
    window.MoveWindow(0, 0, 2 * width - first.width, 2 * height - first.height);
    const platform::Size client = window.ClientSize();
    return client.width == width && client.height == height;
}

int WritePicture(TPlotWin& window, const PictureOptions& picture, std::ostream& err) {
    bool saved = false;
    if (EndsWith(picture.output, ".svg")) {
        // The picture is painted first, so the recording sees the view the paint settled.
        saved = window.RecordPicture().SaveSvg(picture.output, picture.output);
    } else if (picture.scale > 1) {
        saved = window.DrawPicture(picture.scale).Save(picture.output, platform::ImageFormat::Png);
    } else {
        saved = window.ClientImage().Save(picture.output, platform::ImageFormat::Png);
    }
    if (!saved) return ReportError(err, err::kNoSePuedeGuardar, picture.output);
    return 0;
}
#else
bool SizeClientArea(platform::Window&, int, int) { return false; }
int WritePicture(TPlotWin&, const PictureOptions&, std::ostream&) { return 2; }
#endif

}  // namespace zv::cli
