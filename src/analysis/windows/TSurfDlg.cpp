/*
 * Turns a chosen curve about a line into a surface shown in a separate 3D window. ChoiceChanged
 * fills the arc bounds from the item. ReadInput evaluates the four bounds (each may be tied to a
 * parameter) and the three axis values, then checks them together. ShowSurface test-fills a
 * surface before asking link_ to find or open the 3D window. CopyParameters then carries the
 * profile's parameters, and those tied to a bound, to that window before the surface is added.
 */
#include "analysis/windows/TSurfDlg.h"

#include <algorithm>

#include "plot/ParameterStore.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {

TSurfDlg::TSurfDlg(TPlot11Win& window) : TComboDlg(window, "SURFREV", {201, 202, 203, 205}) {}

void TSurfDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    SetText(kAngleLo, "0");
    // "2pi" is plain text evaluated like any typed entry, so the default span is a full turn.
    SetText(kAngleHi, "2pi");
    SetAxis("0", "1", "0");
    // Fills the arc fields for whichever item the list starts on.
    ChoiceChanged(kFirstList);
}

void TSurfDlg::SetAxis(const char* a, const char* b, const char* c) {
    SetText(kAxisA, a);
    SetText(kAxisB, b);
    SetText(kAxisC, c);
}

void TSurfDlg::ChoiceChanged(int list) {
    if (list != kFirstList) return;
    const int item = Chosen(kFirstList);
    if (item < 0) return;
    // The stretch starts as the whole curve; a segment runs over [0, 1].
    const PlotItem& p = Window().Items().Item(item);
    // A segment item uses [0, 1] in place of its stored lower and upper.
    const bool segment = p.kind == KindCode(ItemKind::Segment);
    SetText(kArcStart, FormatValue(segment ? 0 : p.lower));
    SetText(kArcEnd, FormatValue(segment ? 1 : p.upper));
}

bool TSurfDlg::ReadInput(RevolutionInput& in) {
    FormulaTranslator& ft = Window().Translator();
    // Each field is tied to its value and link outputs. They are read in this order, and the first
    // failure stops the reading with that field focused.
    const struct {
        int id;
        Real* value;
        int* link;
    } linked[] = {{kArcStart, &in.arcLo, &in.arcLoLink},
                  {kArcEnd, &in.arcHi, &in.arcHiLink},
                  {kAngleLo, &in.angleLo, &in.angleLoLink},
                  {kAngleHi, &in.angleHi, &in.angleHiLink}};
    for (const auto& f : linked)
        if (ErrorCode e = ft.EvaluateLinkedValue(Text(f.id), *f.value, *f.link)) {
            Window().ReportError(e);
            SetFocus(f.id);
            return false;
        }
    // The axis values must be plain constants; they take no parameter link.
    for (const auto& [id, value] : {std::pair{kAxisA, &in.a}, std::pair{kAxisB, &in.b}, std::pair{kAxisC, &in.c}})
        if (ErrorCode e = ft.EvaluateConstantText(Text(id), *value)) {
            Window().ReportError(e);
            SetFocus(id);
            return false;
        }
    // The combined check runs only after all seven fields have parsed.
    if (ErrorCode e = CheckRevolution(in)) {
        Window().ReportError(e);
        return false;
    }
    return true;
}

TPlot11Win* TSurfDlg::SurfaceWindow() const { return link_.Find(Window()); }

void TSurfDlg::CopyParameters(TPlot11Win& target, const PlotItem& profile, const RevolutionInput& in) {
    const ParameterStore& from = Window().Parameters();
    ParameterStore& to = target.Parameters();
    // Copies one parameter slot: the range directly and the value through SetParameter.
    const auto copy = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        to.tables.lower[i] = from.tables.lower[i];
        to.tables.upper[i] = from.tables.upper[i];
        target.SetParameter(k, from.tables.value[i]);
    };
    // Bit k of the mask stands for parameter letter k.
    const uint32_t used = ParametersUsed(profile);
    for (int k = kParamFirstLetter; k <= kParamLastLetter; ++k)
        if (used & (1u << k)) copy(k);
    // A bound tied to a parameter: the parameter holds the bound there.
    for (const auto& [link, value] : {std::pair{in.arcLoLink, in.arcLo}, std::pair{in.arcHiLink, in.arcHi},
                                      std::pair{in.angleLoLink, in.angleLo}, std::pair{in.angleHiLink, in.angleHi}}) {
        // Links outside the parameter letters (untied bounds) are skipped.
        if (link < kParamFirstLetter || link > kParamLastLetter) continue;
        copy(link);
        const auto i = static_cast<std::size_t>(link);
        // Widens the copied range to take in the bound. For example, a range [0, 1] with a bound
        // of 3 becomes [0, 3]. Only real parts are used.
        to.tables.lower[i].re = std::min(to.tables.lower[i].re, value);
        to.tables.upper[i].re = std::max(to.tables.upper[i].re, value);
        target.SetParameter(link, Complex(value));
    }
    // Called once, after every slot has been written.
    target.ParametersReplaced();
}

void TSurfDlg::ShowSurface() {
    TPlot11Win& w = Window();
    const int item = Chosen(kFirstList);
    if (item < 0) {
        w.ReportError(err::kSeleccioneAlgo);
        return;
    }
    RevolutionInput in;
    if (!ReadInput(in)) return;
    const PlotItem& profile = w.Items().Item(item);
    // Check the profile before a window is opened for it.
    PlotItem probe;
    // The probe is filled and thrown away, so a bad profile is reported before any window opens.
    if (ErrorCode e = FillRevolutionSurface(profile, in, probe)) {
        w.ReportError(e);
        return;
    }
    // The window title is resource string 271. A null result stops without a message.
    TPlot11Win* target = link_.FindOrOpen(w, res::String(271));
    if (!target) return;
    CopyParameters(*target, profile, in);
    // The fill's own error code is ignored because the probe already passed with the same input.
    // Errors from AddSurface are shown in the target window.
    if (ErrorCode e = link_.AddSurface(*target, kRevolutionSurfaceKind,
                                       [&](PlotItem& s) { FillRevolutionSurface(profile, in, s); }))
        target->ReportError(e);
}

bool TSurfDlg::OnButton(int id) {
    TPlot11Win& w = Window();
    switch (id) {
        case kXAxis: SetAxis("0", "1", "0"); return false;
        case kYAxis: SetAxis("1", "0", "0"); return false;
        // This button only repaints the window.
        case kShowArc:
            w.InvalidateBase();
            w.Invalidate();
            return false;
        case kShowSurface: ShowSurface(); return false;
        case 2: HideDialog(); return false;
        default: return false;
    }
}

}  // namespace zv
