/*
 * "plot" reads the picture options plus --view and --numbers, then checks the output name, the
 * formulas and the scaled size. It makes a hidden 2D window and sizes it, applies the view, and
 * adds each formula as an item of the kind ClassifyFormula picks. After one paint, WritePicture
 * writes the file. Usage errors return 2 through PlotUsage; formula and view errors go through
 * ReportError.
 */
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "cli/ImageOptions.h"

#ifdef ZV_CLI_PLOT
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "layers/AxesSettings.h"
#include "plot/ItemKind.h"
#include "plot2d/windows/TPlot2Win.h"
#endif

namespace zv::cli {

namespace {

const char* const kPlotUsage =
    "usage: zentavo-cli plot [--size WxH] [--view XMIN,XMAX,YMIN,YMAX] [--scale N] [--aliased] [--numbers]\n"
    "                        [--tikz] -o OUT.png|.svg|.pdf|.emf|.tex [--] FORMULA...\n";

// Writes the reason line, then the usage text, and returns exit code 2.
int PlotUsage(std::ostream& err, const std::string& why) {
    err << why << "\n" << kPlotUsage;
    return 2;
}

#ifdef ZV_CLI_PLOT

// kind is the item-kind code. texts holds the formula texts in the slot positions that kind's
// equation dialog uses, with empty strings in front where needed.
struct PlotFormula {
    int16_t kind = 0;
    std::vector<std::string> texts;
};

// Only spaces are trimmed; tabs and other whitespace stay.
std::string Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// "f(x)" is explicit, "r=f(t)" polar, "x=f(t);y=g(t)" parametric, any other
// "left=right" implicit; the texts land in the slots the equation dialogs of
// those kinds fill.
PlotFormula ClassifyFormula(const std::string& formula) {
    // The tests run in order: a semicolon first, so "x=t;y=t^2" is parametric even though it holds
    // '='. Then a leading "r=", then any '=', and otherwise the formula is explicit. "r=2*t" gives
    // {"","","2*t"}, "x^2+y^2=1" goes to slot 4, and "sin(x)" to slot 1. "r =t" is implicit.
    PlotFormula f;
    const std::size_t semicolon = formula.find(';');
    if (semicolon != std::string::npos) {
        std::string x = Trim(std::string_view(formula).substr(0, semicolon));
        std::string y = Trim(std::string_view(formula).substr(semicolon + 1));
        // rfind with position 0 is a prefix test. The "x=" and "y=" prefixes are optional, so
        // "cos(t);sin(t)" works too.
        if (x.rfind("x=", 0) == 0) x = Trim(x.substr(2));
        if (y.rfind("y=", 0) == 0) y = Trim(y.substr(2));
        f.kind = KindCode(ItemKind::Parametric);
        f.texts = {x, y};
        return f;
    }
    const std::string t = Trim(formula);
    if (t.rfind("r=", 0) == 0) {
        f.kind = KindCode(ItemKind::Polar);
        f.texts = {"", "", Trim(t.substr(2))};
        return f;
    }
    // Any other equation is an implicit curve, typed as the implicit dialog takes it.
    if (t.find('=') != std::string::npos) {
        f.kind = KindCode(ItemKind::Implicit);
        f.texts = {"", "", "", "", t};
        return f;
    }
    f.kind = KindCode(ItemKind::Explicit);
    f.texts = {"", t};
    return f;
}

// The same parse as ReadViewOption; the order of min and max is left to ApplyViewDialog.
bool ReadView(const std::string& s, double (&v)[4]) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%lf,%lf,%lf,%lf%c", &v[0], &v[1], &v[2], &v[3], &extra) == 4;
}

#endif

}  // namespace

int PlotCommand(const Args& args, std::ostream& /*out*/, std::ostream& err) {
#ifndef ZV_CLI_PLOT
    (void)args;
    return PlotUsage(err, "plot: this build has no windows to draw with");
#else
    PictureOptions picture;
    picture.width = 800;
    picture.height = 600;
    bool haveView = false;
    bool numbers = false;
    double view[4] = {0, 0, 0, 0};
    ReadWords words;
    std::vector<OptionSpec> table(std::begin(kPictureOptionTable), std::end(kPictureOptionTable));
    table.push_back({"--view", true});
    table.push_back({"--numbers", false});
    // A non-empty reason means the arguments did not fit the table.
    if (const std::string why = ReadCommandWords(args, table, words); !why.empty()) return PlotUsage(err, "plot: " + why);
    for (const ReadOption& option : words.options) {
        std::string why;
        if (TakePictureOption(option, picture, why)) {
            if (!why.empty()) return PlotUsage(err, "plot: " + why);
        } else if (option.name == "--view") {
            if (!ReadView(option.value, view)) return PlotUsage(err, "plot: bad --view");
            haveView = true;
        } else if (option.name == "--numbers") {
            numbers = true;
        }
    }
    const std::vector<std::string>& formulas = words.operands;
    if (picture.output.empty()) return PlotUsage(err, "plot: no output file (-o)");
    // An unwritable extension is refused before the formula check and before any window is made.
    if (const int refused = RefuseUnwritableOutput(picture, err)) return refused;
    if (formulas.empty()) return PlotUsage(err, "plot: no formula");
    const int width = picture.width, height = picture.height;
    // For example, 800 at --scale 8 is 6400 and passes, while 1100 at --scale 8 is 8800 and is
    // refused.
    if (width * picture.scale > kLargestPicture || height * picture.scale > kLargestPicture)
        return PlotUsage(err, "plot: --scale makes the picture too large");
    // An empty formula is nothing to do, as it is for eval.
    for (const std::string& formula : formulas)
        if (formula.find_first_not_of(' ') == std::string::npos) return ReportError(err, err::kNadaQueHacer);

    platform::EnsureWindowlessApplication();
    LaunchValues launch;
    launch.title = picture.output;
    auto* win = new TPlot2Win(launch);
    if (!win->Create()) return PlotUsage(err, "plot: the window could not be made");
    struct Closer {
        TPlot2Win* w;
        ~Closer() { w->Destroy(); }
    } closer{win};
    // Drawing formulas must not touch the user's defaults file.
    win->DefaultsFlags().saveFile = false;
    win->SetSmooth(!picture.aliased);
    // Number labels are turned on for both axes, and InvalidateBase marks the base for redrawing
    // with them.
    if (numbers) {
        // As "en eje x" and "en eje y" of the grid dialog.
        win->AxesRef().labelFlags |= labelflag::kNumbersOnX | labelflag::kNumbersOnY;
        win->InvalidateBase();
    }
    // Nobody can press the stop key of a batch drawing, and a window never
    // shown is never painted on a screen: the picture is drawn once, here.
    win->SetKeyPolling(false);
    const bool sized = SizeClientArea(*win, width, height);
    // The window is never shown here, so the size is checked against the client size the window
    // reports.
    if (!sized || win->ClientSize().width != width || win->ClientSize().height != height)
        return PlotUsage(err, "plot: the window could not take that size");
    // The view is set after the size and before any formula is added; a view the dialog refuses
    // ends the command with its code.
    if (haveView) {
        const auto r = win->ApplyViewDialog(true, view[0], view[1], view[2], view[3]);
        if (r.code != err::kOk) return ReportError(err, r.code);
    }
    for (const std::string& formula : formulas) {
        const PlotFormula f = ClassifyFormula(formula);
        // The string_views point into f.texts, which lives until the end of this iteration and so
        // covers the AddFormulaItem call.
        std::vector<std::string_view> texts(f.texts.begin(), f.texts.end());
        int index = -1;
        // The first formula that fails stops the command with its code; the items added before it
        // go with the window.
        if (const ErrorCode code = win->AddFormulaItem(f.kind, texts, index)) return ReportError(err, code);
    }
    // Invalidate followed by UpdateWindow paints the window once, before WritePicture reads it.
    win->Invalidate();
    win->UpdateWindow();
    return WritePicture(*win, picture, err);
#endif
}

}  // namespace zv::cli
