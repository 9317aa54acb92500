// The document part of the inventory layer: a plot document is gathered
// from the layers that own its parts, and a document read completely is
// handed back to them.
#include <cmath>
#include <filesystem>
#include <utility>

#include "plot/Document.h"
#include "plot/DocumentContents.h"
#include "layers/windows/PictureOutput.h"
#include "plot/windows/TPlot11Win.h"
#include "text/windows/TNoteWin.h"

namespace zv {

namespace {

DocumentProtection ToDocument(const WindowProtection& p) {
    DocumentProtection d;
    d.mask = static_cast<int16_t>(p.mask);
    d.password = p.password;
    d.authorLines = p.authorLines;
    return d;
}

WindowProtection ToWindow(const DocumentProtection& d) {
    WindowProtection p;
    p.mask = static_cast<uint16_t>(d.mask);
    p.password = d.password;
    p.authorLines = d.authorLines;
    return p;
}

std::filesystem::path PathOf(const std::string& path) { return std::filesystem::u8path(path); }

}  // namespace

DocumentState TPlot11Win::MakeDocument() const {
    WindowState header;
    GatherState(header);
    DocumentSettings settings;
    settings.format = Format();
    settings.axes = Axes();
    // The pens are kept by the printing layer; the axes only borrow them.
    settings.axes.axisPenScreen = static_cast<int16_t>(PenWidths().axisScreen);
    settings.axes.axisPenPrinter = static_cast<int16_t>(PenWidths().axisPrinter);
    settings.view = ViewState().View();
    settings.zoomFactor = ViewState().ZoomFactor();
    settings.blackGraphics = Items().blackGraphics;
    settings.tableRows = Items().defaultTableRows;
    const DocumentProtection protection = ToDocument(Protection());
    DocumentState doc = ContentsToDocument(PlotWindowParts{header, settings, Items(), Parameters(),
                                                           Translator().UserFunctions(), protection, keptDocument_});
    doc.kind = KindCode();
    doc.annotations = Texts(false);
    doc.evaluatedTexts = EvaluatedTexts();
    doc.pictures = PastedPictures();
    // A document without a notebook stays without one while it is empty.
    if (Notebook()) doc.notebook = NotebookText();
    StoreKindSettings(doc);
    // The trajectory tolerances, in pixels as entered.
    const TrajectorySettings& t = *Trajectories();
    doc.c[CReal::ClosedCurveTolerance] = t.closedCurvePx;
    doc.c[CReal::ZeroVectorTolerance] = t.zeroVectorPx;
    doc.c[CReal::TrajectoryDelay] = t.watchDelay;
    doc.a[AWord::MouseMode] = MouseMode();
    doc.c[CReal::RecentreFactor] = RecentreFactor();
    // A background bitmap from a file is stored by its path; a path that
    // could not be loaded when the document opened is kept as it was.
    if (Output().Background() && Output().BackgroundFromFile()) {
        doc.bitmapPath = Output().BackgroundPath();
        doc.hasBitmapPath = true;
    }
    return doc;
}

void TPlot11Win::TakeDocument(DocumentState document) {
    // A tolerance that is not a positive number keeps the window's value.
    TrajectorySettings& t = TrajectoryOptions();
    for (auto [offset, value] : {std::pair{CReal::ClosedCurveTolerance, &t.closedCurvePx},
                                 std::pair{CReal::ZeroVectorTolerance, &t.zeroVectorPx}}) {
        const Real v = document.c[offset];
        if (std::isfinite(v) && v > 0) *value = v;
    }
    // A delay that is no positive whole number keeps the window's.
    if (const Real d = document.c[CReal::TrajectoryDelay]; std::isfinite(d) && d >= 1 && d <= 2147483647.0L)
        t.watchDelay = static_cast<int32_t>(std::lround(d));
    SetRecentreFactor(document.c[CReal::RecentreFactor]);
    const int16_t storedMode = document.a[AWord::MouseMode];
    PlotWindowContents c = ContentsFromDocument(std::move(document));

    // The header first: the placement decides the client size the view is
    // fitted to. An opened document never starts maximised.
    ApplyState(c.header);
    WindowPlacement placement = c.header.placement;
    placement.maximised = false;
    if (IsCreated()) PlaceChecked(placement);

    const DocumentSettings& s = c.settings;
    ApplyNumberFormat(FormatRef(), s.format.decimals, s.format.width, Format().scientific);
    LinePenWidths& pens = PenWidthsRef();
    pens.axisScreen = s.axes.axisPenScreen;
    pens.axisPrinter = s.axes.axisPenPrinter;
    AxesRef() = s.axes;

    // The window's own item settings (colour cycle, pen, counters) stay.
    ItemArray& items = Items();
    c.items.colourCycle = items.colourCycle;
    c.items.defaultPenWidth = items.defaultPenWidth;
    c.items.creationCounter = items.creationCounter;
    c.items.polynomialCounter = items.polynomialCounter;
    items = std::move(c.items);

    Translator().UserFunctions() = std::move(c.userFunctions);
    Parameters() = c.parameters;
    PushValues(Parameters(), Translator().Store());
    keptDocument_ = std::move(c.kept);
    if (TNoteWin* notebook = Notebook()) notebook->SetNoteText(keptDocument_.notebook);
    TakeKindSettings(keptDocument_);
    SetProtection(ToWindow(c.protection));

    CompileLoadedItems(Items(), Translator());
    // Explicit items follow the view, so the view comes after the items.
    // The labels were stored for the document's view: fitting it to this
    // window's client must not move them as a zoom would, or saving again
    // would not give the same file.
    const std::vector<EquationLabel> labels = Items().Labels();
    RestoreView(s.view, s.zoomFactor);
    Items().Labels() = labels;
    LabelsBelongToCurrentView();
    // Texts and pictures likewise belong to the document's view; the
    // window owns them from here on.
    TakeDocumentTexts(std::move(keptDocument_.annotations), std::move(keptDocument_.evaluatedTexts));
    keptDocument_.annotations.clear();
    keptDocument_.evaluatedTexts.clear();
    for (PastedPicture& p : keptDocument_.pictures)
        if (p.anchor >= 0 && !IsAnchorItem(p.anchor)) p.anchor = -1;
    TakePictures(std::move(keptDocument_.pictures));
    keptDocument_.pictures.clear();
    const ErrorCode bitmapError = TakeDocumentBackground();
    ItemListChanged();
    SetMouseMode(OpenedMouseMode(storedMode));
    AfterDocumentLoaded();
    NumberFormatChanged();
    InvalidateBase();
    if (bitmapError != err::kOk) ShowErrorCode(bitmapError);
}

ErrorCode TPlot11Win::TakeDocumentBackground() {
    const std::string path = keptDocument_.bitmapPath;
    if (path.empty()) return err::kOk;
    const ErrorCode code = Output().LoadBackground(path);
    // Loaded (a bitmap larger than the screen is kept too): the window owns
    // the path from now on. Otherwise the bitmap is left out and its path
    // stays in the document.
    if (code != err::kNoSeEncontro && code != err::kNoSePuedeAbrir) keptDocument_.bitmapPath.clear();
    return code == err::kDemasiadoGrande ? err::kOk : code == err::kOk ? err::kOk : err::kNoSeEncontro;
}

ErrorCode TPlot11Win::ReadDocument(const std::string& path) {
    // What an older version does not store, the window keeps as it has it.
    DocumentState next = MakeDocument();
    if (const ErrorCode code = LoadDocumentFile(PathOf(path), KindCode(), next); code != err::kOk) return code;
    TakeDocument(std::move(next));
    return err::kOk;
}

bool TPlot11Win::WriteDocument(const std::string& path) {
    if (SaveDocumentFile(PathOf(path), MakeDocument()) != err::kOk) return false;
    if (TNoteWin* notebook = Notebook()) notebook->NoteSaved();
    return true;
}

bool TPlot11Win::MayClose() {
    if (const TNoteWin* notebook = Notebook(); notebook && notebook->NoteModified()) MarkChanged();
    return TPlot1Win::MayClose();
}

void TPlot11Win::ClearDocument() {
    Items().Reset();
    Translator().ClearUserFunctions();
    ClearKeptContent(keptDocument_);
    DeleteAllTexts();
    TakePictures({});
    if (TNoteWin* notebook = Notebook()) notebook->Clear();
    ResetView();
    ItemListChanged();
    InvalidateBase();
}

}  // namespace zv
