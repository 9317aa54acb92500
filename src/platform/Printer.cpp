/*
 * Prints a job by drawing each page into an in-memory image at the printer's resolution. At
 * EndPage that image is either drawn through a QPainter opened on the QPrinter or, while a
 * TestScript is current, appended to the script's printedPages. Impl holds the lazily made
 * QPrinter, the painter of the running job, the current page image with its DC, and flags for a
 * running job and a drawn-on page. Calls go BeginDocument, then PageDC and EndPage for each page,
 * then EndDocument or AbortDocument. The destructor aborts a job that is still running.
 */
#include "platform/Printer.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <cmath>
#include <optional>

#include "platform/Application.h"
#include "platform/TestScript.h"
#include "platform/qt/ImageImpl.h"
#include "platform/qt/Native.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

// The resolution pages are drawn at: enough for print, small enough for memory.
constexpr int kPrintDpi = 300;

}  // namespace

struct Printer::Impl {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPainter> painter;
    std::optional<Image> page;
    std::unique_ptr<DC> dc;
    // Set by PageDC and cleared by NewPage. EndDocument sends the last page only when this is set,
    // so a job does not end with the blank page that follows its final EndPage.
    bool pageDrawn = false;
    bool printing = false;
    bool landscape = false;
    int pages = 0;
    std::string outputFile;

    static bool Scripted() { return TestScript::Current() != nullptr; }

    // The QPrinter is made on first use. When no printer is installed it starts out printing to
    // PDF, and BeginDocument then supplies a file name.
    QPrinter& Q() {
        if (!printer) {
            EnsureApplication();
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setResolution(kPrintDpi);
            printer->setFullPage(false);
            if (QPrinterInfo::availablePrinters().isEmpty()) printer->setOutputFormat(QPrinter::PdfFormat);
        }
        return *printer;
    }

    PrinterCaps ScriptCaps() const {
        // A letter-sized page at a small resolution keeps test pages light.
        PrinterCaps c;
        c.dpiX = c.dpiY = 100;
        // Landscape swaps the paper and printable sizes. 800 x 1050 pixels at 100 dpi is 8 x 10.5
        // inches, inside the 8.5 x 11 inch page.
        c.paperWidthMm = landscape ? 279.4 : 215.9;
        c.paperHeightMm = landscape ? 215.9 : 279.4;
        c.physicalOffset = {25, 25};
        c.printable = landscape ? Size{1050, 800} : Size{800, 1050};
        c.landscape = landscape;
        return c;
    }

    void NewPage(const PrinterCaps& caps) {
        // The page image is white and at least 1 x 1 pixel, even when the printable size is zero.
        // A new DC is made for each new image.
        page.emplace(std::max(1, caps.printable.width), std::max(1, caps.printable.height), Rgb(255, 255, 255));
        dc = std::make_unique<DC>(*page);
        pageDrawn = false;
    }
};

Printer::Printer() : impl_(std::make_unique<Impl>()) {}

Printer::~Printer() {
    if (impl_->printing) AbortDocument();
}

bool Printer::SetupDialog(TopLevel* owner) {
    // Scripted runs accept without showing anything and keep the orientation last given to
    // SetLandscape.
    if (Impl::Scripted()) return true;
    QPrintDialog dialog(&impl_->Q(), qt::WidgetOf(owner));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    bool ok = dialog.exec() == QDialog::Accepted;
    if (ok) impl_->landscape = impl_->Q().pageLayout().orientation() == QPageLayout::Landscape;
    return ok;
}

bool Printer::PrintDialog(TopLevel* owner) { return SetupDialog(owner); }

PrinterCaps Printer::Caps() const {
    if (Impl::Scripted()) return impl_->ScriptCaps();
    QPrinter& p = impl_->Q();
    PrinterCaps c;
    c.dpiX = p.logicalDpiX();
    c.dpiY = p.logicalDpiY();
    QRect paper = p.paperRect(QPrinter::DevicePixel).toRect();
    QRect printable = p.pageRect(QPrinter::DevicePixel).toRect();
    c.physicalOffset = {printable.left() - paper.left(), printable.top() - paper.top()};
    c.printable = {printable.width(), printable.height()};
    QRectF mm = p.paperRect(QPrinter::Millimeter);
    c.paperWidthMm = mm.width();
    c.paperHeightMm = mm.height();
    c.landscape = p.pageLayout().orientation() == QPageLayout::Landscape;
    c.colour = p.colorMode() == QPrinter::Color;
    return c;
}

void Printer::SetLandscape(bool landscape) {
    impl_->landscape = landscape;
    if (!Impl::Scripted()) impl_->Q().setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer::SetOutputFile(const std::string& pdfPath) { impl_->outputFile = pdfPath; }
std::string Printer::OutputFile() const { return impl_->outputFile; }

bool Printer::BeginDocument(const std::string& title) {
    // A second BeginDocument during a running job fails and leaves that job untouched.
    if (impl_->printing) return false;
    impl_->pages = 0;
    if (!Impl::Scripted()) {
        QPrinter& p = impl_->Q();
        p.setDocName(qt::ToQ(title));
        std::string file = impl_->outputFile;
        // With no file set and PDF output, the job goes to <title>.pdf in the Documents folder, or
        // in the home folder if there is none. An empty title gives zentavo.pdf, and '/' becomes
        // '_' so the name stays in that folder; for example, title "a/b" gives a_b.pdf.
        if (file.empty() && p.outputFormat() == QPrinter::PdfFormat) {
            QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (dir.isEmpty()) dir = QDir::homePath();
            QString name = qt::ToQ(title.empty() ? std::string("zentavo") : title);
            name.replace('/', '_');
            file = qt::FromQ(dir + "/" + name + ".pdf");
        }
        // Any file name, given or derived, switches the output to PDF.
        if (!file.empty()) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(qt::ToQ(file));
        }
        impl_->painter = std::make_unique<QPainter>();
        if (!impl_->painter->begin(&p)) {
            impl_->painter.reset();
            return false;
        }
    }
    impl_->printing = true;
    // The first page image is made at once from the current caps, so PageDC has a page right away.
    impl_->NewPage(Caps());
    return true;
}

DC& Printer::PageDC() {
    if (!impl_->dc) impl_->NewPage(Caps());
    // The page counts as drawn on as soon as its DC is handed out, whether or not anything is
    // drawn.
    impl_->pageDrawn = true;
    return *impl_->dc;
}

bool Printer::EndPage() {
    if (!impl_->printing || !impl_->page) return false;
    if (TestScript* script = TestScript::Current()) {
        script->printedPages.push_back(*impl_->page);
    } else {
        // newPage is called only before the second and later pages, because the printer already
        // starts on its first page. With setFullPage(false), the image's origin is the printable
        // area's top left.
        if (impl_->pages > 0 && !impl_->printer->newPage()) return false;
        impl_->painter->drawImage(QPoint(0, 0), impl_->page->impl().image);
    }
    ++impl_->pages;
    // Each sent page is followed at once by a fresh blank one, so drawing after EndPage starts a
    // new page.
    impl_->NewPage(Caps());
    return true;
}

bool Printer::EndDocument() {
    if (!impl_->printing) return false;
    bool ok = true;
    // ok keeps a failed EndPage even when the painter then ends well. A painter exists only in
    // jobs that are not scripted.
    if (impl_->pageDrawn) ok = EndPage();
    if (impl_->painter) ok = impl_->painter->end() && ok;
    impl_->painter.reset();
    impl_->dc.reset();
    impl_->page.reset();
    impl_->printing = false;
    return ok;
}

void Printer::AbortDocument() {
    if (!impl_->printing) return;
    if (impl_->printer && impl_->painter) {
        // The job is aborted before the painter is ended.
        impl_->printer->abort();
        impl_->painter->end();
    }
    impl_->painter.reset();
    impl_->dc.reset();
    impl_->page.reset();
    impl_->printing = false;
}

bool Printer::Printing() const { return impl_->printing; }
int Printer::PagesPrinted() const { return impl_->pages; }

}  // namespace zv::platform
