#pragma once
// A printer and its print job. Pages are drawn through a DC at the printer's
// resolution (device pixels whose origin is the printable area's top left),
// then sent to the printer page by page. Where no printer exists the job goes
// into a PDF file. While a TestScript is installed nothing is printed: the
// pages are kept in the script for checks.
#include <memory>
#include <string>

#include "platform/DC.h"
#include "platform/Geometry.h"
#include "platform/TopLevel.h"

namespace zv::platform {

struct PrinterCaps {
    int dpiX = 300;
    int dpiY = 300;
    Point physicalOffset;     // from the paper's corner to the printable area, device pixels
    Size printable;           // the printable area, device pixels
    double paperWidthMm = 210;
    double paperHeightMm = 297;
    bool landscape = false;
    bool colour = true;
};

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The printer set-up dialog (printer, paper, orientation); false on cancel.
    bool SetupDialog(TopLevel* owner);
    // The print dialog before a job; false on cancel.
    bool PrintDialog(TopLevel* owner);
    PrinterCaps Caps() const;
    void SetLandscape(bool landscape);
    // Print into that PDF file instead of the printer (empty: back to the printer).
    void SetOutputFile(const std::string& pdfPath);
    std::string OutputFile() const;

    bool BeginDocument(const std::string& title);
    DC& PageDC();          // the current page; valid between BeginDocument and EndDocument
    bool EndPage();        // sends the page; later drawing starts a new one
    bool EndDocument();    // sends a page still drawn on, ends the job
    void AbortDocument();
    bool Printing() const;
    int PagesPrinted() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace zv::platform
