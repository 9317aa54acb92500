#pragma once
// The tools on two items: combinations ("COMBOS"), the distance of two
// points ("DIST"), the volume between two curves revolved about a line
// ("VOLTWO"), solids of known cross-section ("SECTION") and the line
// integral of a field along a curve and the flux of a space field through
// a parametric surface (both "RIEM4").
#include <array>

#include "analysis/Solids.h"
#include "analysis/windows/SurfaceWindowHooks.h"
#include "analysis/windows/TComboDlg.h"
#include "analysis/windows/TRiemDlg.h"

namespace zv {

class TCombineDlg final : public T2ComboDlg {
public:
    explicit TCombineDlg(TPlot11Win& window);
    // The buttons the chosen kinds allow are enabled.
    void ShowButtons();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void ChoiceChanged(int list) override;
};

class TDistDlg final : public T2ComboDlg {
public:
    explicit TDistDlg(TPlot11Win& window);
    void Measure();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
};

class T2VolDlg final : public T2ComboDlg {
public:
    T2VolDlg(TPlot11Win& window, IntegrationMemory& memory, StopPoll poll);
    void Compute();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    IntegrationMemory& memory_;
    StopPoll poll_;
};

class TSectionDlg final : public T2ComboDlg {
public:
    static constexpr int kXSections = 215, kZSections = 214, kShowSolid = 91;
    TSectionDlg(TPlot11Win& window, IntegrationMemory& memory, StopPoll poll);
    void Compute();
    // "ver sólido": the solid's surfaces in the tool's 3D window.
    void ShowSolid();
    TPlot11Win* SolidWindow() const { return link_.Find(Window()); }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    SectionShape Shape() const;

    IntegrationMemory& memory_;
    StopPoll poll_;
    SurfaceWindowLink link_;
};

class TLineDlg final : public T2ComboDlg {
public:
    TLineDlg(TPlot11Win& window, StopPoll poll);
    void Compute();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    StopPoll poll_;
    std::string lower_ = "0", upper_ = "2pi", n_ = "100";
};

class TFluxDlg final : public T2ComboDlg {
public:
    TFluxDlg(TPlot11Win& window, StopPoll poll);
    void Compute();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    StopPoll poll_;
    // t inf, t sup, divisions, u inf, u sup, divisions: kept for the next use.
    std::array<std::string, 6> fields_{"0", "2pi", "20", "0", "pi", "20"};
};

}  // namespace zv
