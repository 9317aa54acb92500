#include <cstdio>
#include <cstdlib>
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
#include "plot/ItemKind.h"
#include "plot2d/windows/TPlot2Win.h"
#endif

namespace zv::cli {

namespace {

const char* const kPlotUsage =
    "usage: zentavo-cli plot [--size WxH] [--view XMIN,XMAX,YMIN,YMAX] -o OUT.png FORMULA...\n";

int PlotUsage(std::ostream& err, const std::string& why) {
    err << why << "\n" << kPlotUsage;
    return 2;
}

#ifdef ZV_CLI_PLOT

struct PlotFormula {
    int16_t kind = 0;
    std::vector<std::string> texts;
};

std::string Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// "f(x)" is explicit, "r=f(t)" polar, "x=f(t);y=g(t)" parametric; the
// texts land in the slots the equation dialogs of those kinds fill.
PlotFormula ClassifyFormula(const std::string& formula) {
    PlotFormula f;
    const std::size_t semicolon = formula.find(';');
    if (semicolon != std::string::npos) {
        std::string x = Trim(std::string_view(formula).substr(0, semicolon));
        std::string y = Trim(std::string_view(formula).substr(semicolon + 1));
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
    f.kind = KindCode(ItemKind::Explicit);
    f.texts = {"", t};
    return f;
}

bool ReadView(const std::string& s, double (&v)[4]) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%lf,%lf,%lf,%lf%c", &v[0], &v[1], &v[2], &v[3], &extra) == 4;
}

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

#endif

}  // namespace

int PlotCommand(const Args& args, std::ostream& /*out*/, std::ostream& err) {
#ifndef ZV_CLI_PLOT
    (void)args;
    return PlotUsage(err, "plot: this build has no windows to draw with");
#else
    int width = 800, height = 600;
    bool haveView = false;
    double view[4] = {0, 0, 0, 0};
    std::string output;
    std::vector<std::string> formulas;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--size") {
            if (!hasValue || !ReadSizeOption(args[++i], width, height)) return PlotUsage(err, "plot: bad --size");
        } else if (a == "--view") {
            if (!hasValue || !ReadView(args[++i], view)) return PlotUsage(err, "plot: bad --view");
            haveView = true;
        } else if (a == "-o") {
            if (!hasValue) return PlotUsage(err, "plot: -o needs a file");
            output = args[++i];
        } else {
            formulas.push_back(a);
        }
    }
    if (output.empty()) return PlotUsage(err, "plot: no output file (-o)");
    if (formulas.empty()) return PlotUsage(err, "plot: no formula");

    // Headless unless the caller chose a display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::EnsureApplication();
    LaunchValues launch;
    launch.title = output;
    auto* win = new TPlot2Win(launch);
    if (!win->Create()) return PlotUsage(err, "plot: the window could not be made");
    struct Closer {
        TPlot2Win* w;
        ~Closer() { w->Destroy(); }
    } closer{win};
    // Drawing formulas must not touch the user's defaults file.
    win->DefaultsFlags().saveFile = false;
    const bool sized = SizeClientArea(*win, width, height);
    win->Show();
    if (!sized || win->ClientSize().width != width || win->ClientSize().height != height)
        return PlotUsage(err, "plot: the window could not take that size");
    if (haveView) {
        const auto r = win->ApplyViewDialog(true, view[0], view[1], view[2], view[3]);
        if (r.code != err::kOk) return ReportError(err, r.code);
    }
    for (const std::string& formula : formulas) {
        const PlotFormula f = ClassifyFormula(formula);
        std::vector<std::string_view> texts(f.texts.begin(), f.texts.end());
        int index = -1;
        if (const ErrorCode code = win->AddFormulaItem(f.kind, texts, index)) return ReportError(err, code);
    }
    win->Invalidate();
    win->UpdateWindow();
    // The picture is drawn first, so the recording sees the view the paint settled.
    const platform::Image& picture = win->ClientImage();
    const bool saved = EndsWith(output, ".svg") ? win->RecordPicture().SaveSvg(output, output)
                                                : picture.Save(output, platform::ImageFormat::Png);
    if (!saved) {
        err << "plot: cannot write " << output << "\n";
        return 1;
    }
    return 0;
#endif
}

}  // namespace zv::cli
