// "plot3d": explicit surfaces z = f(x, y) drawn headless by the 3D window
// itself, with the defaults its equation command gives a new surface.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "cli/ImageOptions.h"

#ifdef ZV_CLI_PLOT3D
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/windows/TPlot3Win.h"
#endif

namespace zv::cli {

namespace {

// Printed after every reason given through Plot3dUsage, which always returns exit code 2.
const char* const kPlot3dUsage =
    "usage: zentavo-cli plot3d [--size WxH] [--slow] [--view XMIN,XMAX,YMIN,YMAX] [--grid N] [--scale N]\n"
    "                          [--aliased] -o OUT.png [--] FORMULA...\n";

int Plot3dUsage(std::ostream& err, const std::string& why) {
    err << why << "\n" << kPlot3dUsage;
    return 2;
}

#ifdef ZV_CLI_PLOT3D

// Unlike the 2D view option, this requires xmin < xmax and ymin < ymax, so "0,1,1,0" is refused.
bool ReadRanges(const std::string& s, double (&v)[4]) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%lf,%lf,%lf,%lf%c", &v[0], &v[1], &v[2], &v[3], &extra) == 4 && v[0] < v[1] &&
           v[2] < v[3];
}

// Any integer is accepted here, even a negative one or zero; CheckGridCounts judges the range
// right after.
bool ReadGrid(const std::string& s, int& n) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%d%c", &n, &extra) == 1;
}

// "z=f" and "f" both give f.
std::string SurfaceFormula(const std::string& formula) {
    // Leading spaces are dropped before the prefix test, so "  z=x*y" gives "x*y". A space before
    // '=' stops the stripping: "z =x" is kept whole.
    std::string t = formula;
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    if (t.size() > 1 && (t[0] == 'z' || t[0] == 'Z') && t[1] == '=') t.erase(0, 2);
    return t;
}

#endif

}  // namespace

int Plot3dCommand(const Args& args, std::ostream& /*out*/, std::ostream& err) {
#ifndef ZV_CLI_PLOT3D
    (void)args;
    return Plot3dUsage(err, "plot3d: this build has no windows to draw with");
#else
    // The picture is 800x600 unless --size replaces it.
    PictureOptions picture;
    picture.width = 800;
    picture.height = 600;
    bool haveView = false, slow = false;
    double view[4] = {0, 0, 0, 0};
    int grid = 0;
    ReadWords words;
    // The picture options plus the three plot3d options form the table that ReadCommandWords
    // checks the arguments against.
    std::vector<OptionSpec> table(std::begin(kPictureOptionTable), std::end(kPictureOptionTable));
    table.push_back({"--view", true});
    table.push_back({"--grid", true});
    table.push_back({"--slow", false});
    if (const std::string why = ReadCommandWords(args, table, words); !why.empty())
        return Plot3dUsage(err, "plot3d: " + why);
    for (const ReadOption& option : words.options) {
        std::string why;
        // True means a picture option was consumed; a non-empty why means its value was bad. Other
        // options fall through to the tests below.
        if (TakePictureOption(option, picture, why)) {
            if (!why.empty()) return Plot3dUsage(err, "plot3d: " + why);
        } else if (option.name == "--view") {
            if (!ReadRanges(option.value, view)) return Plot3dUsage(err, "plot3d: bad --view");
            haveView = true;
        } else if (option.name == "--grid") {
            if (!ReadGrid(option.value, grid)) return Plot3dUsage(err, "plot3d: bad --grid");
            // The grid is checked as both counts while the options are read, so a bad grid stops
            // the command before any window exists.
            if (const ErrorCode code = CheckGridCounts(grid, grid)) return ReportError(err, code);
        } else if (option.name == "--slow") {
            slow = true;
        }
    }
    const std::vector<std::string>& formulas = words.operands;
    // The order of the checks decides which error is reported. A missing -o comes first, then an
    // unwritable extension, so a bad extension is refused even when no formula was given.
    if (picture.output.empty()) return Plot3dUsage(err, "plot3d: no output file (-o)");
    if (const int refused = RefuseUnwritableOutput(picture, err)) return refused;
    if (formulas.empty()) return Plot3dUsage(err, "plot3d: no formula");
    // For example, 800 wide at --scale 8 is 6400 pixels and passes, while 1200 at --scale 8 is
    // 9600, which exceeds 8000 and is refused.
    if (picture.width * picture.scale > kLargestPicture || picture.height * picture.scale > kLargestPicture)
        return Plot3dUsage(err, "plot3d: --scale makes the picture too large");
    // Testing the text after "z=" is removed means a bare "z=" also counts as nothing to do.
    for (const std::string& formula : formulas)
        if (SurfaceFormula(formula).find_first_not_of(' ') == std::string::npos)
            return ReportError(err, err::kNadaQueHacer);

    platform::EnsureWindowlessApplication();
    LaunchValues launch;
    launch.title = picture.output;
    auto* win = new TPlot3Win(launch);
    if (!win->Create()) return Plot3dUsage(err, "plot3d: the window could not be made");
    // Destroys the window on every return once Create has succeeded, including error returns.
    struct Closer {
        TPlot3Win* w;
        ~Closer() { w->Destroy(); }
    } closer{win};
    // As in "plot", drawing must leave the defaults file untouched.
    win->DefaultsFlags().saveFile = false;
    win->SetSmooth(!picture.aliased);
    const bool sized = SizeClientArea(*win, picture.width, picture.height);
    win->Show();
    // The size is checked after Show, against the client size the window actually has.
    if (!sized || win->ClientSize().width != picture.width || win->ClientSize().height != picture.height)
        return Plot3dUsage(err, "plot3d: the window could not take that size");
    for (const std::string& formula : formulas) {
        const std::string text = SurfaceFormula(formula);
        // Called by AddSurface to adjust each new surface. Slot 2 gets the formula. The four
        // ranges are replaced only when --view was given, and the grid counts only when --grid was
        // positive; otherwise the surface keeps its defaults. Slow drawing is always set, to 1 or
        // 0.
        auto edit = [&](PlotItem& p) {
            p.texts[2] = text;
            if (haveView) {
                p.lower = view[0];
                p.upper = view[1];
                p.lower2 = view[2];
                p.upper2 = view[3];
            }
            if (grid > 0) p.GridCount1() = p.GridCount2() = static_cast<int16_t>(grid);
            p.SlowDraw() = slow ? 1 : 0;
        };
        int index = -1;
        // The first surface that fails stops the command with its code; the index that comes back
        // is not used.
        if (const ErrorCode code = win->AddSurface(kExplicitSurface, edit, index)) return ReportError(err, code);
    }
    // Invalidate followed by UpdateWindow paints the window before WritePicture reads it.
    win->Invalidate();
    win->UpdateWindow();
    return WritePicture(*win, picture, err);
#endif
}

}  // namespace zv::cli
