#include "app/TPlot.h"

#include <ctime>

#include "app/TPlotFrame.h"
#include "app/WindowFactories.h"
#include "base/Random.h"
#include "dialogs/HelpWindow.h"
#include "text/windows/HelpTextWin.h"

namespace zv {

TPlot::TPlot(int& argc, char** argv) : app_(argc, argv) {}

int TPlot::Run() {
    const std::string document = app_.JoinedArguments();
    // Also an empty path is handed over: a second start never opens a frame.
    if (app_.HandOverToRunningInstance(document)) return 0;
    ProcessRandom().Seed(static_cast<uint32_t>(std::time(nullptr)));
    // Help texts open in text windows, which search, print and save.
    SetHelpWindowKind(TextWindowHelpKind());

    // The platform owns the frame once it is created.
    auto* frame = new TPlotFrame();
    RegisterWindowKinds(frame->Launcher());
    frame->SetStartupDocument(document);
    if (!frame->Create()) {
        delete frame;
        return 1;
    }
    frame->Show();
    const int code = app_.Run(frame);
    app_.StopInstanceChannel();
    return code;
}

}  // namespace zv
