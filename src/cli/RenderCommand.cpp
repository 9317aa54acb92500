// "render": a 2D or 3D document drawn headless by its window itself,
// opened as the window opens it, written as the picture the window shows.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "cli/ImageOptions.h"
#include "plot/Document.h"

#ifdef ZV_CLI_PLOT
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "plot2d/windows/TPlot2Win.h"
#endif
#ifdef ZV_CLI_PLOT3D
#include "plot3d/windows/TPlot3Win.h"
#endif

namespace zv::cli {

namespace {

const char* const kRenderUsage =
    "usage: zentavo-cli render [--size WxH] [--scale N] [--aliased] [--tikz] -o OUT.png|.svg|.pdf|.emf|.tex [--] DOCUMENT\n";

int RenderUsage(std::ostream& err, const std::string& why) {
    err << why << "\n" << kRenderUsage;
    return 2;
}

// The picture of a placement that no screen would show.
constexpr int kFallbackWidth = 800;
constexpr int kFallbackHeight = 600;
constexpr int kSmallestWindowWidth = 120;
constexpr int kSmallestWindowHeight = 72;

std::string LowerExtension(const std::string& path) {
    const std::string name = std::filesystem::u8path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The document as the window of its kind reads it, to tell what is wrong
// with it before a window is made.
ErrorCode CheckDocument(const std::string& path, int32_t windowKind, WindowPlacement& placement) {
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(std::filesystem::u8path(path), kMaxDocumentBytes, bytes) != err::kOk) return err::kNoSePuedeAbrir;
    BinaryReader peek(bytes);
    const int32_t kind = peek.I32();
    // A document of another window kind is one this window cannot take.
    if (peek.ok() && kind != windowKind && (kind == kPlot2Kind || kind == kPlot3Kind || kind == kPlanetsKind))
        return err::kVersiones;
    DocumentState doc = MakeDefaultDocument(windowKind);
    BinaryReader in(bytes);
    if (const ErrorCode code = ReadDocument(in, windowKind, doc); code != err::kOk) return code;
    placement = doc.window.placement;
    return err::kOk;
}

#ifdef ZV_CLI_PLOT
// Opens the document in a new headless window of type W and writes its picture.
template <class W>
int RenderWith(const std::string& document, const WindowPlacement& placement, const PictureOptions& picture,
               std::ostream& err) {
    platform::EnsureWindowlessApplication();
    LaunchValues launch;
    launch.title = std::filesystem::u8path(document).filename().string();
    auto* win = new W(launch);
    if (!win->Create()) return RenderUsage(err, "render: the window could not be made");
    struct Closer {
        W* w;
        ~Closer() { w->Destroy(); }
    } closer{win};
    // Drawing a document must not touch the user's defaults file.
    win->DefaultsFlags().saveFile = false;
    win->SetSmooth(!picture.aliased);
    if (const ErrorCode code = win->OpenDocumentPath(document); code != err::kOk)
        return ReportDocumentError(err, code, document);
    // Shown first: the menu bar takes its share of the window only then.
    win->Show();
    // Nobody can press the stop key of a batch drawing.
    win->SetKeyPolling(false);
    // The window's outer size as stored; the client area is what it leaves.
    const bool usable = placement.width >= kSmallestWindowWidth && placement.height >= kSmallestWindowHeight &&
                        placement.width <= kLargestPicture && placement.height <= kLargestPicture;
    if (picture.sized) {
        if (!SizeClientArea(*win, picture.width, picture.height)) return RenderUsage(err, "render: the window could not take that size");
    } else if (usable) {
        win->MoveWindow(0, 0, placement.width, placement.height);
    } else if (!SizeClientArea(*win, kFallbackWidth, kFallbackHeight)) {
        return RenderUsage(err, "render: the window could not take its size");
    }
    const platform::Size client = win->ClientSize();
    if (client.width * picture.scale > kLargestPicture || client.height * picture.scale > kLargestPicture)
        return RenderUsage(err, "render: --scale makes the picture too large");
    win->Invalidate();
    win->UpdateWindow();
    return WritePicture(*win, picture, err);
}
#endif

}  // namespace

int RenderCommand(const Args& args, std::ostream& /*out*/, std::ostream& err) {
    PictureOptions picture;
    ReadWords words;
    if (const std::string why = ReadCommandWords(args, kPictureOptionTable, words); !why.empty())
        return RenderUsage(err, "render: " + why);
    for (const ReadOption& option : words.options) {
        std::string why;
        TakePictureOption(option, picture, why);
        if (!why.empty()) return RenderUsage(err, "render: " + why);
    }
    if (words.operands.size() > 1) return RenderUsage(err, "render: one document at a time");
    const std::string document = words.operands.empty() ? std::string() : words.operands.front();
    const std::string& output = picture.output;
    if (document.empty()) return RenderUsage(err, "render: no document");
    if (output.empty()) return RenderUsage(err, "render: no output file (-o)");
    if (const int refused = RefuseUnwritableOutput(picture, err)) return refused;
    const std::string ext = LowerExtension(document);
    if (ext == "ma2" || ext == "maz") {
        err << "render: mapping documents are drawn by the mapping windows, which this tool does not open\n";
        return 2;
    }
    const bool space = ext == "zv3";
#ifndef ZV_CLI_PLOT3D
    if (space) return ReportError(err, err::kVersiones);
#endif
    WindowPlacement placement;
    if (const ErrorCode code = CheckDocument(document, space ? kPlot3Kind : kPlot2Kind, placement); code != err::kOk)
        return ReportDocumentError(err, code, document);

#ifndef ZV_CLI_PLOT
    return RenderUsage(err, "render: this build has no windows to draw with");
#else
#ifdef ZV_CLI_PLOT3D
    if (space) return RenderWith<TPlot3Win>(document, placement, picture, err);
#endif
    return RenderWith<TPlot2Win>(document, placement, picture, err);
#endif
}

}  // namespace zv::cli
