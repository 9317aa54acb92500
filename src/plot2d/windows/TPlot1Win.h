#pragma once
// The parameter layer: the letters A to W and @ with their ranges, the
// parameter windows and the animations that move them.
#include "plot2d/ParameterStore.h"
#include "plot2d/windows/TPlot0Win.h"

namespace zv {

class TPlot1Win : public TPlot0Win {
public:
    TPlot1Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot0Win(launch, kind, parent) {}

    ParameterStore& Parameters() { return parameters_; }
    const ParameterStore& Parameters() const { return parameters_; }

    // The parameter an evaluated copy replaces by its value: the letter chosen
    // in the open A–W window while "Evalúar paramétros" is on, else -1.
    int EvaluationParameter() const { return -1; }

private:
    ParameterStore parameters_ = MakeDefaultParameters();
};

}  // namespace zv
