// Plot documents through the 2D window: saved, opened again, refused when
// damaged, emptied by "Nuevo", opened at start-up and by "Abrir último".
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/BinaryIO.h"
#include "formula/FormulaTranslator.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/Settings.h"
#include "platform/TestScript.h"
#include "plot/Document.h"
#include "plot/Inventory.h"
#include "plot/ItemKind.h"
#include "plot2d/Polynomial.h"
#include "plot/windows/TFnListDlg.h"
#include "plot2d/windows/TPlot2Win.h"
#include "support/FileBytes.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

// Command identifiers passed to TPlot2Win::Command; the save-as, new and open tests issue these
// rather than working through menus.
constexpr int kCmdSaveAs = 58;
constexpr int kCmdNew = 78;
constexpr int kCmdOpen = 59;
// The answer queued for message boxes with AnswerMessageBox(kOk), so each error message that
// appears is dismissed and the command can return.
constexpr int kOk = 1;

using testsupport::FileBytes;

// Writes the bytes as they are and truncates any earlier file at the path; an empty vector leaves
// an empty file, which is the "empty" damaged case below.
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the window would save now: equal bytes mean an equal window.
std::vector<uint8_t> StateBytes(const TPlot2Win& w) {
    // Serialises the window's present document into memory with the same WriteDocument used for
    // files, so comparing the result before and after a failed open shows whether any saved field
    // of the window changed, without touching disk.
    BinaryWriter out;
    WriteDocument(w.MakeDocument(), out);
    return out.bytes();
}

// Every window made by this fixture is kept in windows_ and destroyed in TearDown before the base
// teardown, so a test may create several windows and leave them all open.
class Plot2Document : public p2test::WindowTest {
protected:
    Plot2Document() : WindowTest("zv-plot2doc-") {}

    void TearDown() override {
        for (TPlot2Win* w : windows_) w->Destroy();
        WindowTest::TearDown();
    }

    // The title counts up with the number of windows made so far, so the first window of a test is
    // "sinnombre1.zv2", the caption that the New and Open tests expect back. With a start-up
    // document or openLast the window is not moved; otherwise it is placed at a fixed 500 by 460
    // rectangle. Create's result is only checked with EXPECT, so Show still runs after a failure.
    TPlot2Win& Make(const std::string& startup = {}, bool useDefaults = false, bool openLast = false) {
        LaunchValues v;
        v.title = "sinnombre" + std::to_string(windows_.size() + 1) + ".zv2";
        v.useDefaultsFile = useDefaults;
        v.startupDocument = startup;
        v.openLast = openLast;
        auto* w = new TPlot2Win(v);
        windows_.push_back(w);
        EXPECT_TRUE(w->Create());
        if (startup.empty() && !openLast) w->MoveWindow(10, 10, 500, 460);
        w->Show();
        return *w;
    }

    // A window holding every 2D item kind that can be made, a family, a
    // polynomial, names, labels, user functions, protection, complex
    // parameters and settings of every layer away from their defaults.
    TPlot2Win& MakeRich() {
        TPlot2Win& w = Make();
        ItemArray& items = w.Items();
        const ViewRect& view = w.Map().View();
        // Each kind is added with default content spanning the current view's x range and
        // confirmed at once; the streamed kind names the one that fails.
        const int16_t kinds[] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 215, 218};
        for (int16_t kind : kinds) {
            int index = -1;
            EXPECT_EQ(items.AddDefaultItem(kind, view.xMin, view.xMax, index), err::kOk) << kind;
            items.ConfirmCreated();
        }
        // Item 0, the first kind added, becomes a family in parameter 1 from -2 to 2 in 8 steps,
        // filling fields that default items leave empty.
        PlotItem& family = items.Item(0);
        family.texts[1] = "A*sin(x)";
        family.isFamily = 1;
        family.familyParameter = 1;
        family.familyMin = -2;
        family.familyMax = 2;
        family.familySteps = 8;
        int poly = -1;
        // The polynomial item gets three points and is fitted, so the coefficients compared after
        // reopening are not all zero.
        EXPECT_EQ(AddPolynomialItem(items, view, poly), err::kOk);
        for (WorldPoint p : {WorldPoint{-1, 1}, WorldPoint{1.5L, -0.5L}, WorldPoint{2, 3}})
            EXPECT_EQ(AddPolynomialPoint(items.Item(poly), p), err::kOk);
        FitPolynomial(items.Item(poly));
        items.SetName(0, "familia");
        items.SetName(2, "lissajous con nombre");
        EquationLabel label;
        label.item = 0;
        label.shown = 1;
        label.text = "y = A*sin(x)";
        label.rect = {-4.5L, 0, 0, 4.5L};
        items.Labels().push_back(label);

        EXPECT_EQ(w.Translator().AddUserFunction("CUAD", "X*X+1", true, false, -1), err::kOk);
        EXPECT_EQ(w.Translator().AddUserFunction("MULT", "X*Y", false, false, -1), err::kOk);
        // Tells the window about every item, since the edits above went straight through the
        // ItemArray reference.
        for (int i = 0; i < items.Count(); ++i) w.ItemChanged(i);

        // Saving stays allowed, so that the commands need no password.
        w.SetProtection({static_cast<uint16_t>(perm::kInventory | perm::kShowAuthor), "Clave \xE1", {"Autora", "hoy", "a@b.c", "web"}});
        // Parameter, axis, number-format and view settings are all moved off their defaults, so a
        // round trip that dropped any of them would show in the byte comparison.
        ParameterStore& params = w.Parameters();
        params.complexMode = true;
        params.tables.value[1] = Complex(2.5L, -1);
        params.tables.upper[3] = Complex(20, 0);
        params.speed = 2;
        params.windowOpen[4] = true;
        w.AxesRef().polarSectors = 16;
        w.AxesRef().x.interval = 0.5L;
        w.AxesRef().axisNames = {"tiempo", "altura", "z"};
        w.AxesRef().arrows = true;
        EXPECT_EQ(ApplyNumberFormat(w.FormatRef(), 3, 5, false), err::kOk);
        w.SetCentreView(1, -2, 7);
        return w;
    }

    // Save as through the file dialog.
    bool SaveAs(TPlot2Win& w, const fs::path& path) {
        // The script answers the file dialog with the path and, only when the file already exists,
        // the overwrite question with kIdYes. Success is read from the window afterwards, named,
        // at that path and unchanged, because the Command result is ignored.
        platform::TestScript script;
        script.AnswerFileDialog(path.string());
        if (fs::exists(path)) script.AnswerMessageBox(kIdYes);
        w.Command(kCmdSaveAs);
        return w.IsNamed() && w.Path() == path.string() && !w.IsChanged();
    }

    std::vector<TPlot2Win*> windows_;
};

TEST_F(Plot2Document, SavedOpenedAndSavedAgainGivesTheSameBytes) {
    // A second window opens the saved file and is checked field by field; saving it again must
    // then reproduce the first file byte for byte, so reading and writing undo each other for this
    // content.
    TPlot2Win& first = MakeRich();
    const fs::path a = home_ / "a.zv2";
    ASSERT_TRUE(SaveAs(first, a));

    TPlot2Win& second = Make();
    ASSERT_EQ(second.OpenDocumentPath(a.string()), err::kOk);
    // The "+" goes with the protection set in MakeRich; the same mark appears on the start-up
    // document below.
    EXPECT_EQ(second.Caption(), "a.zv2+");  // protected
    EXPECT_FALSE(second.IsChanged());
    ASSERT_EQ(second.Items().Count(), first.Items().Count());
    for (int i = 0; i < first.Items().Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(second.Items().Item(i).kind, first.Items().Item(i).kind);
        EXPECT_EQ(second.Items().Name(i), first.Items().Name(i));
        EXPECT_EQ(second.Items().Item(i).texts, first.Items().Item(i).texts);
    }
    EXPECT_EQ(second.Items().Item(0).isFamily, 1);
    EXPECT_EQ(second.Items().Labels().size(), 1u);
    EXPECT_EQ(second.Translator().UserFunctions().size(), 2u);
    EXPECT_EQ(second.Protection(), first.Protection());
    EXPECT_FALSE(second.IsAuthorised());
    EXPECT_TRUE(second.Parameters().complexMode);
    EXPECT_EQ(second.Parameters().tables.value[1].im, -1);
    // The value set in tables.value[1] reaches translator slot 1, so opening also hands parameter
    // values to the formulas.
    EXPECT_EQ(second.Translator().Store().slots[1].re, 2.5L);
    EXPECT_TRUE(second.Parameters().windowOpen[4]);
    EXPECT_EQ(second.Axes().polarSectors, 16);
    EXPECT_EQ(second.Axes().axisNames[0], "tiempo");
    EXPECT_EQ(second.Format().decimals, 3);
    EXPECT_EQ(second.Map().View().centreX, 1);
    EXPECT_EQ(second.Map().View().halfWidth, 7);
    // The polynomial was fitted again from its stored points.
    const PlotItem& poly = second.Items().Item(second.Items().Top());
    ASSERT_TRUE(poly.IsPolynomial());
    EXPECT_EQ(poly.reals, first.Items().Item(first.Items().Top()).reals);
    EXPECT_NE(poly.reals[5], 0);
    // Every item has its trees again.
    EXPECT_TRUE(second.Items().Item(0).trees[1]);

    const fs::path b = home_ / "b.zv2";
    ASSERT_TRUE(SaveAs(second, b));
    EXPECT_EQ(FileBytes(b), FileBytes(a));
}

// Free texts, pictures, shaded regions, the notebook and the bitmap path
// survive an open and a save, whoever of the window keeps them.
TEST_F(Plot2Document, WhatTheWindowDoesNotUseYetIsSavedAgainUnchanged) {
    // The document is built directly and written with SaveDocumentFile, so it holds annotations, a
    // picture, a region, a notebook and a bitmap path not made through the window. It passes
    // through two windows: c must equal b, and b decoded again still holds each part.
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    doc.window.placement = {10, 10, 500, 460, false};
    PlotItem item = MakeDefaultItem(201);
    item.texts[1] = "cos(x)";
    doc.items.emplace_back(std::move(item), "coseno");
    TextAnnotation note;
    note.text = "una nota";
    note.leftX = 1.5L;
    doc.annotations.push_back(note);
    PastedPicture picture;
    picture.rect = {-1, 1, -0.5L, 0.5L};
    // The picture bytes are opaque here; only that they come back unchanged is checked.
    picture.metafile = {1, 0, 0, 0, 0x6C, 0, 0, 0};
    doc.pictures.push_back(picture);
    ShadedRegion region;
    region.left = -1;
    region.right = 2;
    doc.regions.push_back(region);
    doc.hasNotebook = true;
    doc.notebook = "Apuntes.";
    doc.hasBitmapPath = true;
    doc.bitmapPath = "/tmp/fondo.bmp";
    doc.c[CReal::RiemannSteps] = 12;
    const fs::path a = home_ / "a.zv2";
    ASSERT_EQ(SaveDocumentFile(a, doc), err::kOk);

    TPlot2Win& first = Make();
    ASSERT_EQ(first.OpenDocumentPath(a.string()), err::kOk);
    const fs::path b = home_ / "b.zv2";
    ASSERT_TRUE(SaveAs(first, b));
    TPlot2Win& second = Make();
    ASSERT_EQ(second.OpenDocumentPath(b.string()), err::kOk);
    const fs::path c = home_ / "c.zv2";
    ASSERT_TRUE(SaveAs(second, c));
    EXPECT_EQ(FileBytes(c), FileBytes(b));

    DocumentState saved = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(LoadDocumentFile(b, kPlot2Kind, saved), err::kOk);
    ASSERT_EQ(saved.annotations.size(), 1u);
    EXPECT_EQ(saved.annotations[0].text, "una nota");
    EXPECT_EQ(saved.pictures.size(), 1u);
    EXPECT_EQ(saved.regions.size(), 1u);
    EXPECT_EQ(saved.notebook, "Apuntes.");
    EXPECT_EQ(saved.bitmapPath, "/tmp/fondo.bmp");
    EXPECT_EQ(saved.c[CReal::RiemannSteps], 12);
    ASSERT_EQ(saved.items.size(), 1u);
    EXPECT_EQ(saved.items[0].name, "coseno");

    // "Nuevo" lets them go with the items.
    second.Command(kCmdNew);
    EXPECT_TRUE(second.Texts().empty());
    EXPECT_EQ(second.PictureCount(), 0);
    EXPECT_FALSE(second.KeptDocument().StoresNotebook());
}

TEST_F(Plot2Document, FreeTextsAndShadedRegionsFollowTheirItemsThroughSwapAndDelete) {
    // Item 0 is the curve y = x and item 1 the point (1, 2); the note is anchored to index 1 and
    // the region's first is 0. Swapping the two in the inventory must renumber both, giving a
    // saved anchor of 0 and a region first of 1.
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    doc.window.placement = {10, 10, 500, 460, false};
    PlotItem curve = MakeDefaultItem(201);
    curve.texts[1] = "x";
    doc.items.emplace_back(std::move(curve), "");
    PlotItem point = MakeDefaultItem(209);
    point.texts[0] = "1";
    point.texts[1] = "2";
    doc.items.emplace_back(std::move(point), "");
    TextAnnotation note;
    note.text = "el punto";
    note.anchor = 1;
    doc.annotations.push_back(note);
    ShadedRegion region;  // above the curve
    region.first = 0;
    doc.regions.push_back(region);
    const fs::path a = home_ / "a.zv2";
    ASSERT_EQ(SaveDocumentFile(a, doc), err::kOk);

    TPlot2Win& w = Make();
    ASSERT_EQ(w.OpenDocumentPath(a.string()), err::kOk);
    ASSERT_TRUE(w.Command(TPlot11Win::kCmdInventory));
    TFnListDlg& inventory = *w.InventoryDialog();
    inventory.Select({0, 1});
    inventory.PressButton(inventory::kDeriveOrSwap);
    ASSERT_EQ(w.Items().Item(0).kind, 209);
    const fs::path b = home_ / "b.zv2";
    ASSERT_TRUE(SaveAs(w, b));
    DocumentState saved = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(LoadDocumentFile(b, kPlot2Kind, saved), err::kOk);
    ASSERT_EQ(saved.annotations.size(), 1u);
    EXPECT_EQ(saved.annotations[0].anchor, 0);
    ASSERT_EQ(saved.regions.size(), 1u);
    EXPECT_EQ(saved.regions[0].first, 1);

    // Deleting the curve takes its region; the text stays on its point.
    inventory.Select({1});
    // After the swap, index 1 is the curve.
    inventory.PressButton(inventory::kDelete);
    ASSERT_EQ(w.Items().Count(), 1);
    EXPECT_TRUE(w.KeptDocument().regions.empty());
    ASSERT_EQ(w.Texts().size(), 1u);
    EXPECT_EQ(w.Texts()[0].anchor, 0);
}

// Only pixels at the curve's own points on y = x are read, each with the pixel above and below to
// allow a line one pixel off: 4 sample x values times 3 rows give 12 checks, of which at least 4
// must show the pen.
TEST_F(Plot2Document, AnOpenedDocumentIsDrawn) {
    TPlot2Win& first = Make();
    int index = -1;
    ASSERT_EQ(first.Items().AddItem(201, -5, 5, std::vector<std::string_view>{"", "x"}, index), err::kOk);
    first.ItemChanged(index);
    const fs::path a = home_ / "diagonal.zv2";
    ASSERT_TRUE(SaveAs(first, a));

    TPlot2Win& second = Make();
    ASSERT_EQ(second.OpenDocumentPath(a.string()), err::kOk);
    second.Invalidate();
    second.UpdateWindow();
    const platform::Image& img = second.ClientImage();
    const WorldMap& map = second.Map();
    const platform::ColorRef pen = second.Colour(second.Items().Item(0).colour, false);
    // On the diagonal, away from the axes, the curve's pen shows.
    int hits = 0;
    for (Real x : {-3.5L, -2.25L, 1.75L, 3.25L}) {
        const int px = map.PixelX(x).pixel;
        const int py = map.PixelY(x).pixel;
        for (int dy = -1; dy <= 1; ++dy) hits += img.Pixel(px, py + dy) == pen ? 1 : 0;
    }
    EXPECT_GE(hits, 4);
}

// Every way a file can be unreadable: the error, and a window that is
// exactly what it was, name and all.
TEST_F(Plot2Document, DamagedFilesAreRefusedAndTheWindowStaysAsItWas) {
    // Damaged copies of a rich saved file are opened over a window holding its own saved document;
    // each failed open must leave StateBytes, path and caption exactly as captured before.
    TPlot2Win& source = MakeRich();
    const fs::path good = home_ / "bueno.zv2";
    ASSERT_TRUE(SaveAs(source, good));
    const std::vector<uint8_t> bytes = FileBytes(good);

    TPlot2Win& w = Make();
    int index = -1;
    ASSERT_EQ(w.Items().AddItem(201, -5, 5, std::vector<std::string_view>{"", "x*x"}, index), err::kOk);
    w.ItemChanged(index);
    const fs::path mine = home_ / "mio.zv2";
    ASSERT_TRUE(SaveAs(w, mine));
    // Moving the view after saving makes the window differ from mio.zv2, so a failed open that
    // silently reloaded or reset the window would still change StateBytes.
    w.SetCentreView(3, 3, 2);
    const std::vector<uint8_t> before = StateBytes(w);
    const std::string caption = w.Caption();

    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        ErrorCode code;
    };
    // A code of 0 accepts any error; a nonzero code must be returned exactly.
    std::vector<Case> cases;
    cases.push_back({"empty", {}, err::kNoSePuedeAbrir});
    std::vector<uint8_t> foreign = bytes;
    foreign[0] = 0xC1;  // 961: a 3D document
    foreign[1] = 0x03;
    cases.push_back({"3D kind", foreign, err::kNoSePuedeAbrir});
    std::vector<uint8_t> newer = bytes;
    newer[4] = 20;
    cases.push_back({"version 20", newer, err::kVersiones});
    // Cut at the ends of the header and of the blocks, in the first item,
    // and then every 97 bytes to one short of the end.
    std::vector<std::size_t> cuts = {1, 8, 1101, 1102, 1262, 1312, 2111, 2112, 2113, 2112 + 546, 2112 + 547};
    // Cuts step by 97 from 2200 up to the file size, then one byte short of it; a 2500-byte file,
    // for example, adds 2200, 2297, 2394, 2491 and 2499.
    for (std::size_t n = 2200; n < bytes.size(); n += 97) cuts.push_back(n);
    cuts.push_back(bytes.size() - 1);
    for (std::size_t n : cuts)
        cases.push_back({"cut at " + std::to_string(n), std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), 0});
    std::vector<uint8_t> absurd = bytes;
    absurd[1102 + 18] = 0x7F;  // top = 32767 + items that cannot be there
    absurd[1102 + 19] = 0x7F;
    cases.push_back({"absurd item count", absurd, 0});

    // Every case overwrites the same roto.zv2, so each open sees only its own bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path damaged = home_ / "roto.zv2";
        WriteBytes(damaged, c.bytes);
        const ErrorCode code = w.OpenDocumentPath(damaged.string());
        if (c.code != 0)
            EXPECT_EQ(code, c.code);
        else
            EXPECT_NE(code, err::kOk);
        EXPECT_EQ(StateBytes(w), before);
        EXPECT_EQ(w.Path(), mine.string());
        EXPECT_EQ(w.Caption(), caption);
    }
    // A directory with a document name is refused with the same code as a foreign file and also
    // leaves the state unchanged.
    const fs::path folder = home_ / "carpeta.zv2";
    fs::create_directories(folder);
    EXPECT_EQ(w.OpenDocumentPath(folder.string()), err::kNoSePuedeAbrir);
    EXPECT_EQ(StateBytes(w), before);
}

// The header begins with the same two bytes as the "3D kind" case; through the Open command
// exactly one message must appear, and the window stays unnamed under its launch caption.
TEST_F(Plot2Document, OpenCommandShowsTheErrorOfAForeignFile) {
    TPlot2Win& w = Make();
    const fs::path odd = home_ / "otro.zv2";
    WriteBytes(odd, {0xC1, 0x03, 0, 0, 19, 0, 0, 0});
    platform::TestScript script;
    script.AnswerFileDialog(odd.string()).AnswerMessageBox(kOk);
    w.Command(kCmdOpen);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_NE(script.Messages()[0].text.find("no se puede abrir"), std::string::npos);
    EXPECT_FALSE(w.IsNamed());
    EXPECT_EQ(w.Caption(), "sinnombre1.zv2");
}

// Byte 4 gets the same change as the "version 20" case, which OpenDocumentPath reports as
// err::kVersiones; here the message text is checked instead.
TEST_F(Plot2Document, ADocumentOfANewerVersionIsReportedAsIncompatible) {
    TPlot2Win& w = Make();
    const fs::path a = home_ / "a.zv2";
    ASSERT_TRUE(SaveAs(w, a));
    std::vector<uint8_t> bytes = FileBytes(a);
    bytes[4] = 20;
    WriteBytes(a, bytes);
    platform::TestScript script;
    script.AnswerFileDialog(a.string()).AnswerMessageBox(kOk);
    w.Command(kCmdOpen);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_NE(script.Messages()[0].text.find("versiones incompatibles!"), std::string::npos);
}

// The old file stays whole when the new one cannot be written out: here the
// process may not write a file as long as the new document.
TEST_F(Plot2Document, AFailedSaveLeavesThePreviousFileIntact) {
    // The test relies on the 20 added items growing the document by more than 100 bytes, so the
    // write exceeds the size limit set below.
    TPlot2Win& w = Make();
    const fs::path a = home_ / "a.zv2";
    ASSERT_TRUE(SaveAs(w, a));
    const std::vector<uint8_t> old = FileBytes(a);
    for (int i = 0; i < 20; ++i) {
        int index = -1;
        ASSERT_EQ(w.Items().AddItem(201, -5, 5, std::vector<std::string_view>{"", "sin(x)"}, index), err::kOk);
    }
    // Marks the window changed, so a failed save can be seen leaving it still changed.
    w.MarkChanged();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that passing RLIMIT_FSIZE makes the write fail with an error instead
    // of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = old.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    platform::TestScript script;
    script.AnswerMessageBox(kOk);
    w.Command(57);
    // The limit and the handler are restored right after the command, before the checks, so a
    // failing check leaves the process as it was.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_NE(script.Messages()[0].text.find("no se puede guardar el archivo"), std::string::npos);
    EXPECT_TRUE(w.IsChanged());
    EXPECT_EQ(FileBytes(a), old);
    // Nothing was left beside it.
    for (const fs::directory_entry& e : fs::directory_iterator(home_))
        EXPECT_EQ(e.path().filename().string().find(".saving"), std::string::npos) << e.path();
}

// After New the view returns to centre 0, 0 with half-width 5, the protection mask is cleared, and
// the caption is "sinnombre1.zv2" because this is the first window made in the test.
TEST_F(Plot2Document, NewEmptiesTheWindowAndItsViewUnderTheLaunchTitle) {
    TPlot2Win& w = MakeRich();
    ASSERT_TRUE(SaveAs(w, home_ / "a.zv2"));
    w.Command(kCmdNew);
    EXPECT_EQ(w.Items().Count(), 0);
    EXPECT_TRUE(w.Items().Labels().empty());
    EXPECT_TRUE(w.Translator().UserFunctions().empty());
    EXPECT_EQ(w.Map().View().centreX, 0);
    EXPECT_EQ(w.Map().View().centreY, 0);
    EXPECT_EQ(w.Map().View().halfWidth, 5);
    EXPECT_FALSE(w.IsChanged());
    EXPECT_FALSE(w.IsNamed());
    EXPECT_EQ(w.Protection().mask, 0);
    EXPECT_EQ(w.Caption(), "sinnombre1.zv2");
}

// A start-up path is opened while the window is created. A three-byte file yields exactly one
// message, and that window starts empty and unnamed.
TEST_F(Plot2Document, TheStartupDocumentIsOpenedAndABadOneLeavesTheWindowEmpty) {
    TPlot2Win& source = MakeRich();
    const fs::path a = home_ / "inicio.zv2";
    ASSERT_TRUE(SaveAs(source, a));

    TPlot2Win& opened = Make(a.string());
    EXPECT_EQ(opened.Items().Count(), source.Items().Count());
    EXPECT_EQ(opened.Caption(), "inicio.zv2+");
    EXPECT_TRUE(opened.IsNamed());

    const fs::path bad = home_ / "malo.zv2";
    WriteBytes(bad, {1, 2, 3});
    platform::TestScript script;
    script.AnswerMessageBox(kOk);
    TPlot2Win& empty = Make(bad.string());
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(empty.Items().Count(), 0);
    EXPECT_FALSE(empty.IsNamed());
}

// With useDefaults the first window writes zv2.ini to the settings directory; a second window with
// openLast reads the last document path from it and opens that file, so it holds the single item
// saved.
TEST_F(Plot2Document, OpenLastTakesThePathTheLastWindowLeftInItsDefaultsFile) {
    TPlot2Win& first = Make({}, true);
    int index = -1;
    ASSERT_EQ(first.Items().AddItem(201, -5, 5, std::vector<std::string_view>{"", "x"}, index), err::kOk);
    const fs::path a = home_ / "ultimo.zv2";
    ASSERT_TRUE(SaveAs(first, a));
    first.WriteDefaultsFile();
    ASSERT_TRUE(fs::exists(fs::path(platform::SettingsDirectory()) / "zv2.ini"));

    TPlot2Win& again = Make({}, true, true);
    EXPECT_EQ(again.LastDocument(), a.string());
    EXPECT_EQ(again.Items().Count(), 1);
    EXPECT_EQ(again.Path(), a.string());
}

}  // namespace
