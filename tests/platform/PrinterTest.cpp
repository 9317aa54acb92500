/*
 * Drives Printer three ways: with a TestScript active, pages land as images in the script's
 * printedPages; SetLandscape swaps the reported paper dimensions; and with an output file set,
 * printing writes a PDF. A document runs BeginDocument, drawing on PageDC, an optional EndPage
 * before each further page, then EndDocument, which also counts the page still open.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/Printer.h"
#include "platform/TestScript.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

TEST(Printer, ScriptKeepsThePagesDrawn) {
    test::App();
    TestScript script;
    Printer printer;
    PrinterCaps caps = printer.Caps();
    EXPECT_GT(caps.dpiX, 0);
    EXPECT_GT(caps.printable.width, 0);
    ASSERT_TRUE(printer.BeginDocument("curva.zv2"));
    EXPECT_TRUE(printer.Printing());
    DC& first = printer.PageDC();
    first.SetPen(PenStyle::Solid, 1, Rgb(255, 0, 0));
    first.MoveTo(10, 10);
    first.LineTo(100, 10);
    ASSERT_TRUE(printer.EndPage());
    // After EndPage, PageDC gives the next page's DC, which must start blank.
    printer.PageDC().SetPixel(5, 5, Rgb(0, 0, 255));
    ASSERT_TRUE(printer.EndDocument());
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.PagesPrinted(), 2);
    ASSERT_EQ(script.printedPages.size(), 2u);
    EXPECT_EQ(script.printedPages[0].Pixel(50, 10), Rgb(255, 0, 0));
    EXPECT_EQ(script.printedPages[1].Pixel(50, 10), Rgb(255, 255, 255)) << "each page starts white";
    EXPECT_EQ(script.printedPages[1].Pixel(5, 5), Rgb(0, 0, 255));
    EXPECT_EQ(script.printedPages[0].Width(), caps.printable.width);
}

TEST(Printer, LandscapeSwapsThePaper) {
    test::App();
    TestScript script;
    Printer printer;
    PrinterCaps portrait = printer.Caps();
    printer.SetLandscape(true);
    PrinterCaps landscape = printer.Caps();
    EXPECT_TRUE(landscape.landscape);
    EXPECT_GT(landscape.paperWidthMm, portrait.paperWidthMm);
    // 0.03937… is 1/25.4, which turns millimetres into inches, so the landscape width must exceed
    // 9 inches.
    EXPECT_GT(landscape.paperWidthMm * 0.03937007874015748, 9.0);
}

TEST(Printer, PrintsIntoAPdfFile) {
    test::App();
    auto path = std::filesystem::temp_directory_path() / ("zv_print_" + std::to_string(::getpid()) + ".pdf");
    Printer printer;
    printer.SetOutputFile(path.string());
    ASSERT_TRUE(printer.BeginDocument("prueba"));
    DC& dc = printer.PageDC();
    dc.SetPen(PenStyle::Solid, 5, 0);
    dc.MoveTo(100, 100);
    dc.LineTo(1000, 1000);
    ASSERT_TRUE(printer.EndDocument());
    EXPECT_EQ(printer.PagesPrinted(), 1);
    // Reading only the first four bytes is enough to check the PDF header.
    std::ifstream in(path, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace zv::platform
