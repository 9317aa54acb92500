// The output paths of a 2D window showing sin(x): the printed page on the
// test script's recording printer, the print format dialog, copies and
// picture files, TeX pictures, the background bitmap and the small input
// commands around them.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "Plot2WindowFixture.h"
#include "support/MenuChecks.h"
#include "layers/AxesSettings.h"
#include "layers/windows/PictureOutput.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/FontDialog.h"
#include "platform/Picture.h"
#include "plot/ItemKind.h"

namespace zv::p2test {
namespace {

namespace fs = std::filesystem;
using O = PictureOutput;

constexpr platform::ColorRef kWhite = platform::Rgb(255, 255, 255);
// Without colour printing the curve is expected in exactly this colour.
constexpr platform::ColorRef kBlack = platform::Rgb(0, 0, 0);
// The test script's printer: 100 pixels per inch, the printable area 25 pixels in.
constexpr int kPageDpi = 100;
constexpr int kPageOffset = 25;

// Reads the whole file as bytes. A file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Checks the half-open rectangle [left, right) x [top, bottom), clipped to the image, so callers
// may pass bounds outside it. An empty or inverted range gives false.
bool AnyNonWhite(const platform::Image& img, int left, int top, int right, int bottom) {
    for (int y = std::max(0, top); y < std::min(bottom, img.Height()); ++y)
        for (int x = std::max(0, left); x < std::min(right, img.Width()); ++x)
            if (img.Pixel(x, y) != kWhite) return true;
    return false;
}

// Looks for an exact colour match in the square of side 2*radius+1 around (cx, cy), skipping
// pixels off the image. Radius 3 checks a 7 x 7 square.
bool ColourWithin(const platform::Image& img, int cx, int cy, int radius, platform::ColorRef colour) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (x >= 0 && y >= 0 && x < img.Width() && y < img.Height() && img.Pixel(x, y) == colour) return true;
    return false;
}

// Plays the picture onto a blank image of the picture's own size, for pixel comparisons.
platform::Image Played(const platform::Picture& picture) {
    const platform::Size s = picture.GetSize();
    platform::Image image(s.width, s.height);
    platform::DC dc(image);
    picture.Play(dc);
    return image;
}

// The menu item as the menu shows it when it opens now.
platform::MenuNode MenuItem(platform::Window& w, int command) {
    // A missing item records a failure and yields a default node, so the callers' field reads
    // still run.
    const std::optional<platform::MenuNode> item = test::RefreshedMenuItem(w, command);
    EXPECT_TRUE(item.has_value()) << command;
    return item.value_or(platform::MenuNode{});
}

// The font heights of the texts of a picture.
struct TextHeights : platform::PictureVisitor {
    std::vector<int> heights;
    // Heights are kept as absolute values, so the sign of h does not affect comparisons.
    void Text(platform::Point, const std::string&, int h) override { heights.push_back(std::abs(h)); }
};

class OutputWindow : public OneWindowTest {
protected:
    OutputWindow() : OneWindowTest("zv-output-window-") {}

    // Adds one explicit item sin(x) with numbered axes, and paints once before returning so every
    // test starts from a drawn window.
    TPlot2Win& MakeSine() {
        TPlot2Win& w = Make();
        const std::array<std::string_view, 2> texts = {"", "sin(x)"};
        int index = -1;
        EXPECT_EQ(w.AddFormulaItem(KindCode(ItemKind::Explicit), texts, index), err::kOk);
        // Numbers on both axes, as "en eje x" and "en eje y" give them.
        w.AxesRef().labelFlags |= labelflag::kNumbersOnX | labelflag::kNumbersOnY;
        // Invalidated after changing the flags, so the painting that follows includes the numbers.
        w.InvalidateBase();
        Painted(w);
        return w;
    }

    // Where a screen pixel of the window lands on the page for the window's format.
    static platform::Point OnPage(const TPlot2Win& w, Real x, Real y) {
        const PrintFormat& f = w.Print();
        // This is page pixels per screen pixel. With the default 3-inch width at 100 dpi and a
        // client 600 pixels wide, the scale is 300 / 600 = 0.5.
        const Real scale = kPageDpi * f.width / w.ClientSize().width;
        // The format's offsets are inches from the paper's corner, less the printer's 25-pixel
        // margin. The default 1 inch gives 100 - 25 = 75, so at scale 0.5 a screen pixel x = 200
        // lands at 75 + 100 = 175.
        const int left = RoundToInt(kPageDpi * f.left) - kPageOffset, top = RoundToInt(kPageDpi * f.top) - kPageOffset;
        return {left + RoundToInt(w.Map().PixelX(x).pixel * scale), top + RoundToInt(w.Map().PixelY(y).pixel * scale)};
    }

    fs::path File(const std::string& name) const { return home_ / name; }
};

TEST_F(OutputWindow, PrintPutsTheWindowShapeAtTheOffsetsInBlack) {
    TPlot2Win& w = MakeSine();
    const int background = w.RoleIndex(kBackgroundRole);
    ASSERT_TRUE(w.Command(O::kCmdPrint));
    ASSERT_EQ(script_.printedPages.size(), 1u);
    const platform::Image& page = script_.printedPages.front();
    const platform::Size client = w.ClientSize();
    // 3 inches wide at 1 inch from the paper's corner, as tall as the window's shape gives.
    const int left = kPageDpi - kPageOffset, top = kPageDpi - kPageOffset, width = 3 * kPageDpi;
    // The height keeps the client's shape. A 600 x 400 client gives 300 * 400 / 600 = 200.
    const int height = RoundToInt(static_cast<Real>(width) * client.height / client.width);
    EXPECT_TRUE(AnyNonWhite(page, left, top, left + width, top + height));
    // These four checks cover everything above, left of, right of and below the printed rectangle.
    EXPECT_FALSE(AnyNonWhite(page, 0, 0, page.Width(), top));
    EXPECT_FALSE(AnyNonWhite(page, 0, 0, left, page.Height()));
    EXPECT_FALSE(AnyNonWhite(page, left + width, 0, page.Width(), page.Height()));
    EXPECT_FALSE(AnyNonWhite(page, 0, top + height, page.Width(), page.Height()));
    // Without "impresora a color" the curve is black.
    const platform::Point peak = OnPage(w, 1.5707963L, 1);
    EXPECT_TRUE(ColourWithin(page, peak.x, peak.y, 3, kBlack));
    // The window is as it was: its background and an unchanged document.
    EXPECT_EQ(w.RoleIndex(kBackgroundRole), background);
    EXPECT_FALSE(w.IsChanged());
    EXPECT_FALSE(w.DrawContext().colour.printing);
}

TEST_F(OutputWindow, FramedColourPrintDrawsTheBorderAndTheItemColour) {
    TPlot2Win& w = MakeSine();
    w.Print().frame = true;
    w.Print().colourPrinter = true;
    w.Print().left = 2;
    ASSERT_TRUE(w.Command(O::kCmdPrint));
    ASSERT_EQ(script_.printedPages.size(), 1u);
    const platform::Image& page = script_.printedPages.front();
    // With left at 2 inches, the frame's left column is at 200 - 25 = 175 and its right column at
    // 175 + 299.
    const int left = 2 * kPageDpi - kPageOffset, top = kPageDpi - kPageOffset;
    EXPECT_EQ(page.Pixel(left, top + 40), kBlack);
    EXPECT_EQ(page.Pixel(left + 3 * kPageDpi - 1, top + 40), kBlack);
    // The column just outside the frame stays white.
    EXPECT_EQ(page.Pixel(left - 1, top + 40), kWhite);
    const platform::Point peak = OnPage(w, 1.5707963L, 1);
    // In colour the curve is neither black nor white.
    bool coloured = false;
    // Any pixel in the 7 x 7 square that is neither white nor black counts as the item's colour.
    for (int y = peak.y - 3; y <= peak.y + 3; ++y)
        for (int x = peak.x - 3; x <= peak.x + 3; ++x) coloured = coloured || (page.Pixel(x, y) != kWhite && page.Pixel(x, y) != kBlack);
    EXPECT_TRUE(coloured);
}

TEST_F(OutputWindow, PrintFormatDialogRefusesAThinWidthAndTakesFormulas) {
    TPlot2Win& w = MakeSine();
    const PrintFormat before = w.Print();
    // Handlers answer successive openings of the dialog in the order registered. The first enters
    // a width of 0.5, which is refused and reopens the dialog, and the second cancels it.
    script_.OnDialog("PRNSPX1", [](platform::Dialog& d) {
        // 7.62 cm is the default 3-inch width.
        EXPECT_EQ(d.Text(211), "7.62");
        EXPECT_EQ(d.Text(213), "2.54");
        d.SetText(211, "0.5");
        return 1;
    });
    script_.OnDialog("PRNSPX1", [](platform::Dialog&) { return 2; });
    ASSERT_TRUE(w.Command(O::kCmdPrintFormat));
    ASSERT_EQ(script_.Messages().size(), 1u);
    // There is one out-of-range message, and the cancelled dialog leaves the width and the changed
    // flag as they were.
    EXPECT_EQ(script_.Messages().front().text, Message(err::kFueraDeLimites));
    EXPECT_EQ(w.Print().width, before.width);
    EXPECT_FALSE(w.IsChanged());

    script_.OnDialog("PRNSPX1", [](platform::Dialog& d) {
        // The formula is evaluated: 2*5.08 = 10.16 cm, which is 4 inches. Checking 271 turns the
        // frame on.
        d.SetText(211, "2*5.08");
        d.Check(271, true);
        return 1;
    });
    ASSERT_TRUE(w.Command(O::kCmdPrintFormat));
    EXPECT_NEAR(static_cast<double>(w.Print().width), 4, 1e-12);
    EXPECT_TRUE(w.Print().frame);
    EXPECT_TRUE(w.IsChanged());
}

TEST_F(OutputWindow, CopyAtMaximumResolutionIsNineTimesLarger) {
    TPlot2Win& w = MakeSine();
    ASSERT_TRUE(w.Command(O::kCmdCopy));
    ASSERT_TRUE(script_.clipboardPicture.has_value());
    const platform::Picture normal = *script_.clipboardPicture;
    // An ordinary copy has the client area's size.
    EXPECT_EQ(normal.GetSize(), w.ClientSize());

    EXPECT_FALSE(MenuItem(w, O::kCmdMaxResolution).checked);
    ASSERT_TRUE(w.Command(O::kCmdMaxResolution));
    EXPECT_TRUE(MenuItem(w, O::kCmdMaxResolution).checked);
    ASSERT_TRUE(w.Command(O::kCmdCopy));
    const platform::Picture large = *script_.clipboardPicture;
    // Maximum resolution scales both sides by 9.
    EXPECT_EQ(large.GetSize().width, 9 * w.ClientSize().width);
    EXPECT_EQ(large.GetSize().height, 9 * w.ClientSize().height);
    // Its frame in 0.01 mm is nine times the client area's.
    const platform::Rect frame = w.Output().CopyFrame();
    EXPECT_NEAR(frame.right, 9 * MetafileFrame(w.ClientSize()).right, 9);
    EXPECT_NEAR(frame.bottom, 9 * MetafileFrame(w.ClientSize()).bottom, 9);
    TextHeights a, b;
    normal.Visit(a);
    large.Visit(b);
    ASSERT_FALSE(a.heights.empty());
    ASSERT_EQ(a.heights.size(), b.heights.size());
    // Every text is drawn with a font 9 times as tall, in the same order.
    for (std::size_t i = 0; i < a.heights.size(); ++i) EXPECT_EQ(b.heights[i], 9 * a.heights[i]);
}

TEST_F(OutputWindow, CopyWithoutBackgroundLeavesTheBackgroundOut) {
    TPlot2Win& w = MakeSine();
    // Counts fills that cover the whole picture, which is how a background shows up in the
    // recorded picture.
    struct Fills : platform::PictureVisitor {
        int whole = 0;
        platform::Size size;
        void FillRect(const platform::Rect& r, platform::ColorRef) override {
            whole += r.left <= 0 && r.top <= 0 && r.right >= size.width && r.bottom >= size.height;
        }
    };
    ASSERT_TRUE(w.Command(O::kCmdCopy));
    Fills without;
    without.size = w.ClientSize();
    script_.clipboardPicture->Visit(without);
    // The default copy has no background. After toggling it on there must be exactly one whole
    // fill.
    EXPECT_EQ(without.whole, 0);
    ASSERT_TRUE(w.Command(O::kCmdWithBackground));
    ASSERT_TRUE(w.Command(O::kCmdCopy));
    Fills with;
    with.size = w.ClientSize();
    script_.clipboardPicture->Visit(with);
    EXPECT_EQ(with.whole, 1);
}

TEST_F(OutputWindow, SavedGraphicIsWrittenInTheFormatOfItsName) {
    struct Row {
        const char* name;
        std::string_view magic;
        std::size_t at;
    };
    // Each extension selects its format, recognised by its signature: at byte 40 for EMF, at the
    // start for PDF and PNG, and anywhere for SVG.
    const Row rows[] = {{"curva.emf", " EMF", 40}, {"curva.svg", "<svg", std::string::npos},
                        {"curva.pdf", "%PDF", 0}, {"curva.png", "\x89PNG", 0}};
    TPlot2Win& w = MakeSine();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        script_.AnswerFileDialog(File(r.name).string());
        ASSERT_TRUE(w.Command(O::kCmdSaveGraphic));
        const std::string bytes = ReadFile(File(r.name));
        ASSERT_FALSE(bytes.empty());
        if (r.at == std::string::npos) EXPECT_NE(bytes.find(r.magic), std::string::npos);
        else EXPECT_EQ(bytes.substr(r.at, r.magic.size()), r.magic);
    }
    // No errors, and the first file dialog offered EMF and SVG among its filters, with the
    // untitled default name.
    EXPECT_TRUE(script_.Messages().empty());
    EXPECT_NE(script_.FileDialogs().front().filter.find("*.emf"), std::string::npos);
    EXPECT_NE(script_.FileDialogs().front().filter.find("*.svg"), std::string::npos);
    EXPECT_EQ(script_.FileDialogs().front().fileName, "sinnombre1.emf");
}

TEST_F(OutputWindow, MetafileReadBackByOurPlayerDrawsTheSame) {
    TPlot2Win& w = MakeSine();
    script_.AnswerFileDialog(File("ida.emf").string());
    ASSERT_TRUE(w.Command(O::kCmdSaveGraphic));
    // The saved file is read back by the program's own player and compared with a fresh copy
    // picture.
    const std::optional<platform::Picture> back = platform::Picture::LoadEmf(File("ida.emf").string());
    ASSERT_TRUE(back.has_value());
    // A metafile holds whole units: a curve's fractions of a pixel are
    // rounded, so a pixel may move by one; texts are placed by whole-unit
    // character advances, which shifts a few glyph pixels further.
    const platform::Image a = Played(*back), b = Played(w.Output().CopyPicture());
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    int moved = 0, unmatched = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
            ++moved;
            unmatched += !ColourWithin(b, x, y, 1, a.Pixel(x, y));
        }
    // Fewer than 1% of pixels may differ, and at most 20 of those may lack their colour within one
    // pixel in the other image.
    EXPECT_LT(moved, a.Width() * a.Height() / 100);
    EXPECT_LE(unmatched, 20);
    // And the description names the program and the document.
    const std::string bytes = ReadFile(File("ida.emf"));
    std::string description;
    // Takes one byte of every two-byte character from offset 108, until eight are collected or the
    // file ends.
    for (std::size_t i = 108; i + 1 < bytes.size() && description.size() < 8; i += 2) description += bytes[i];
    EXPECT_EQ(description, "zentavo2");
}

TEST_F(OutputWindow, TeXPicturesOfTheSineWithItsAxes) {
    TPlot2Win& w = MakeSine();
    // The message box answer and the dialog handler are queued before the command that shows them.
    script_.AnswerFileDialog(File("seno.tex").string());
    script_.AnswerMessageBox(1);
    script_.OnDialog("PICTEX", [](platform::Dialog& d) {
        // Field 213 shows 0.0 and is disabled. The 12 entered in field 211 comes out as units of
        // 1.20000 cm.
        EXPECT_EQ(d.Text(213), "0.0");
        EXPECT_FALSE(d.IsControlEnabled(213));
        d.SetText(211, "12");
        return 1;
    });
    ASSERT_TRUE(w.Command(O::kCmdTeX));
    const std::string tex = ReadFile(File("seno.tex"));
    // The TeX text uses CR LF line ends.
    EXPECT_NE(tex.find("\\beginpicture\r\n\\setcoordinatesystem units <1.20000cm,"), std::string::npos);
    EXPECT_NE(tex.find("\\putrule from -5.00000 0.00000 to"), std::string::npos) << "the x axis";
    EXPECT_NE(tex.find("[t] at"), std::string::npos) << "numbers under the x axis";
    EXPECT_NE(tex.find("\\plot "), std::string::npos) << "the curve";
    EXPECT_NE(tex.find("\\endpicture\r\n}\r\n"), std::string::npos);
    ASSERT_FALSE(script_.Messages().empty());
    // After writing, a message with resource string 89 as its text and 88 as its caption is shown.
    EXPECT_EQ(script_.Messages().back().text, res::String(89));
    EXPECT_EQ(script_.Messages().back().caption, res::String(88));

    // The .tikz name selects TikZ output. The 1.2 cm unit from the previous dialog is kept, since
    // this handler changes nothing.
    script_.AnswerFileDialog(File("seno.tikz").string());
    script_.OnDialog("PICTEX", [](platform::Dialog&) { return 1; });
    script_.AnswerMessageBox(1);
    ASSERT_TRUE(w.Command(O::kCmdTeX));
    const std::string tikz = ReadFile(File("seno.tikz"));
    EXPECT_NE(tikz.find("\\begin{tikzpicture}[x=1.20000cm,"), std::string::npos);
    EXPECT_NE(tikz.find(" (-5.00000,0.00000) -- (5.00000,0.00000);"), std::string::npos) << "the x axis";
    EXPECT_NE(tikz.find("\r\n  -- ("), std::string::npos) << "the curve";
}

TEST_F(OutputWindow, TeXDialogOutOfRangeStaysOpenAndCancelWritesNothing) {
    TPlot2Win& w = MakeSine();
    script_.AnswerFileDialog(File("nada.tex").string());
    script_.OnDialog("PICTEX", [](platform::Dialog& d) {
        // 256 in field 212 is out of range, so the dialog reopens after the message. The second
        // handler cancels, and no file is written.
        d.SetText(212, "256");
        return 1;
    });
    script_.OnDialog("PICTEX", [](platform::Dialog&) { return 2; });
    ASSERT_TRUE(w.Command(O::kCmdTeX));
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(script_.Messages().front().text, Message(err::kFueraDeLimites));
    EXPECT_FALSE(fs::exists(File("nada.tex")));
}

TEST_F(OutputWindow, PastedBackgroundIsDrawnCutAndOfferedAfterSaving) {
    TPlot2Win& w = MakeSine();
    // Paste is enabled only while the clipboard holds an image, and cut only while a background is
    // pasted.
    EXPECT_FALSE(MenuItem(w, O::kCmdPasteBitmap).enabled);
    EXPECT_FALSE(MenuItem(w, O::kCmdCutBitmap).enabled);
    script_.clipboardImage = platform::Image(30, 20, platform::Rgb(200, 0, 0));
    ASSERT_TRUE(MenuItem(w, O::kCmdPasteBitmap).enabled);
    ASSERT_TRUE(w.Command(O::kCmdPasteBitmap));
    // Pixel (5, 5) lies inside the 30 x 20 red image drawn under the graph.
    EXPECT_EQ(Painted(w).Pixel(5, 5), platform::Rgb(200, 0, 0));
    EXPECT_TRUE(MenuItem(w, O::kCmdCutBitmap).enabled);
    ASSERT_TRUE(w.Command(O::kCmdCutBitmap));
    EXPECT_NE(Painted(w).Pixel(5, 5), platform::Rgb(200, 0, 0));

    // Pasted again, the bitmap has no file. Saving the document asks (answered 6), writes it as
    // curva1.bmp beside the document and reports that path.
    ASSERT_TRUE(w.Command(O::kCmdPasteBitmap));
    script_.AnswerFileDialog(File("curva.zv2").string());
    script_.AnswerMessageBox(6);
    ASSERT_TRUE(w.Save());
    ASSERT_FALSE(script_.Messages().empty());
    EXPECT_EQ(script_.Messages().back().text, res::String(20) + " " + File("curva1.bmp").string());
    EXPECT_TRUE(fs::exists(File("curva1.bmp")));
    EXPECT_TRUE(w.Output().BackgroundFromFile());
    // The proposed name replaces an extension with 1.bmp, or appends it when there is none. A dot
    // in a directory name is not taken as an extension.
    EXPECT_EQ(O::ProposedBackgroundPath("C:\\a\\curva.zv2"), "C:\\a\\curva1.bmp");
    EXPECT_EQ(O::ProposedBackgroundPath("/a.b/curva"), "/a.b/curva1.bmp");
}

TEST_F(OutputWindow, BackgroundBitmapFromAFileTravelsWithTheDocumentByItsPath) {
    TPlot2Win& w = MakeSine();
    // A 30 x 20 blue bitmap is written to disk, then opened as the background.
    ASSERT_TRUE(platform::Image(30, 20, platform::Rgb(0, 0, 200)).Save(File("fondo.bmp").string(), platform::ImageFormat::Bmp));
    script_.AnswerFileDialog(File("fondo.bmp").string());
    ASSERT_TRUE(w.Command(O::kCmdOpenBitmap));
    script_.AnswerFileDialog(File("con-fondo.zv2").string());
    ASSERT_TRUE(w.Save());
    // The document records the bitmap's path, not its pixels.
    EXPECT_EQ(w.MakeDocument().bitmapPath, File("fondo.bmp").string());

    // Opened again, the bitmap is back under the graph.
    TPlot2Win* again = NewWindow();
    ASSERT_EQ(again->OpenDocumentPath(File("con-fondo.zv2").string()), err::kOk);
    ASSERT_NE(again->Output().Background(), nullptr);
    EXPECT_EQ(again->Output().BackgroundPath(), File("fondo.bmp").string());
    EXPECT_EQ(Painted(*again).Pixel(5, 5), platform::Rgb(0, 0, 200));
    again->Destroy();

    // With the file gone it is left out, error 2 is shown, and the path stays
    // for the next save.
    fs::remove(File("fondo.bmp"));
    TPlot2Win* without = NewWindow();
    // Counts messages first so only the one raised by opening is checked.
    const std::size_t before = script_.Messages().size();
    ASSERT_EQ(without->OpenDocumentPath(File("con-fondo.zv2").string()), err::kOk);
    ASSERT_EQ(script_.Messages().size(), before + 1);
    EXPECT_EQ(script_.Messages().back().text, Message(err::kNoSeEncontro));
    EXPECT_EQ(without->Output().Background(), nullptr);
    EXPECT_EQ(without->MakeDocument().bitmapPath, File("fondo.bmp").string());
    without->Destroy();
}

TEST_F(OutputWindow, OpenBitmapReportsMissingAndDamagedFiles) {
    TPlot2Win& w = MakeSine();
    // A text file with a .bmp name. The two file answers are used in order by the two commands.
    std::ofstream(File("roto.bmp")) << "no es un bitmap";
    script_.AnswerFileDialog(File("falta.bmp").string());
    script_.AnswerFileDialog(File("roto.bmp").string());
    ASSERT_TRUE(w.Command(O::kCmdOpenBitmap));
    ASSERT_TRUE(w.Command(O::kCmdOpenBitmap));
    ASSERT_EQ(script_.Messages().size(), 2u);
    EXPECT_EQ(script_.Messages()[0].text, Message(err::kNoSeEncontro));
    // A missing file and an unreadable one give different errors, and neither sets a background.
    EXPECT_EQ(script_.Messages()[1].text, Message(err::kNoSePuedeAbrir));
    EXPECT_EQ(w.Output().Background(), nullptr);
}

TEST_F(OutputWindow, CopyBitmapPutsWhatTheWindowShowsAndWarns) {
    TPlot2Win& w = MakeSine();
    ASSERT_TRUE(w.Command(O::kCmdCopyBitmap));
    ASSERT_TRUE(script_.clipboardImage.has_value());
    // The clipboard gets exactly the client image, together with a warning message.
    EXPECT_TRUE(*script_.clipboardImage == w.ClientImage());
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(script_.Messages().front().text, Message(err::kImagenPerdida));
}

TEST_F(OutputWindow, PrintThickeningAndPictureSizeInputs) {
    TPlot2Win& w = MakeSine();
    // The first answer, -1, is refused as not positive and the dialog reopens. The second, 1+2, is
    // evaluated to a thickening of 3.
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "-1");
        return 1;
    });
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "1+2");
        return 1;
    });
    ASSERT_TRUE(w.Command(O::kCmdPrintThickening));
    ASSERT_TRUE(w.Command(O::kCmdPrintThickening));
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(script_.Messages().front().text, Message(err::kValorPositivo));
    EXPECT_EQ(w.DrawContext().printThickening, 3);

    // Setting only field 211 gives a not-understood message and a reopened dialog. Then 10.16 and
    // 5.08 cm, which are 4 and 2 inches, resize the client to that many screen inches.
    script_.OnDialog("TWOINPUT", [](platform::Dialog& d) {
        d.SetText(211, "27.5");
        return 1;
    });
    script_.OnDialog("TWOINPUT", [](platform::Dialog& d) {
        d.SetText(211, "10.16");
        d.SetText(212, "5.08");
        return 1;
    });
    ASSERT_TRUE(w.Command(O::kCmdPictureSize));
    // Two messages in all, counting the thickening refusal.
    ASSERT_EQ(script_.Messages().size(), 2u);
    EXPECT_EQ(script_.Messages().back().text, Message(err::kNoEntiendo));
    ASSERT_TRUE(w.Command(O::kCmdPictureSize));
    const int dpi = platform::ScreenDpi();
    EXPECT_EQ(w.ClientSize().width, 4 * dpi);
    EXPECT_EQ(w.ClientSize().height, 2 * dpi);
}

TEST_F(OutputWindow, SimultaneousPrintPutsEachDocumentAtItsOwnPlace) {
    TPlot2Win& w = MakeSine();
    script_.AnswerFileDialog(File("uno.zv2").string());
    // uno.zv2 keeps the default 1-inch left. dos.zv2 is saved through command 58 with a 4-inch
    // left.
    ASSERT_TRUE(w.Save());
    w.Print().left = 4;
    w.MarkChanged();
    script_.AnswerFileDialog(File("dos.zv2").string());
    ASSERT_TRUE(w.Command(58));
    // The count is 2, then the two documents are chosen in the order the file dialogs are
    // answered.
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "2");
        return 1;
    });
    script_.AnswerFileDialog(File("uno.zv2").string());
    script_.AnswerFileDialog(File("dos.zv2").string());
    ASSERT_TRUE(w.Command(O::kCmdSimultaneousPrint));
    ASSERT_EQ(script_.printedPages.size(), 1u);
    const platform::Image& page = script_.printedPages.front();
    const int top = kPageDpi - kPageOffset;
    // Each document's 3-inch-wide picture lands at its own left offset: 75 to 375 and 375 to 675
    // page pixels.
    EXPECT_TRUE(AnyNonWhite(page, 1 * kPageDpi - kPageOffset, top, 4 * kPageDpi - kPageOffset, top + 200));
    EXPECT_TRUE(AnyNonWhite(page, 4 * kPageDpi - kPageOffset, top, 7 * kPageDpi - kPageOffset, top + 200));
    // The window ends showing the last document, stays visible, and the script recorded nothing
    // unexpected.
    EXPECT_EQ(w.Path(), File("dos.zv2").string());
    EXPECT_TRUE(w.IsVisible());
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(OutputWindow, SimultaneousPrintCountOutOfRange) {
    TPlot2Win& w = MakeSine();
    script_.OnDialog("ONEINPUT", [](platform::Dialog& d) {
        d.SetText(211, "13");
        return 1;
    });
    // 13 is out of range for the count, so nothing is printed.
    ASSERT_TRUE(w.Command(O::kCmdSimultaneousPrint));
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(script_.Messages().front().text, Message(err::kFueraDeLimites));
    EXPECT_TRUE(script_.printedPages.empty());
}

}  // namespace
}  // namespace zv::p2test
