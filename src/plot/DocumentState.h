#pragma once
// Everything a plot document carries, as one value: the window-state header,
// the three settings blocks, the items with their lists and names, and the
// trailing lists. Opening a document reads into a fresh DocumentState and the
// window takes it over only when the whole file was read; saving writes one.
// The same layout serves the 2D, 3D, planets and mapping windows: what
// differs is the kind code and which settings words the window uses.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Real.h"
#include "formula/UserFunction.h"
#include "layers/WindowStateHeader.h"
#include "plot/DocumentRecords.h"
#include "plot/EquationLabel.h"
#include "plot/PlotItem.h"

namespace zv {

inline constexpr std::size_t kBlockAWords = 50;
inline constexpr std::size_t kBlockABytes = 160;  // the words, then 60 unused bytes
inline constexpr std::size_t kBlockBFlags = 50;
inline constexpr std::size_t kBlockCReals = 80;
inline constexpr int kParameterSlots = 27;  // @, A..W, x, y, z
inline constexpr std::size_t kAxisNameBuffer = 21;
// The notebook's length word is unsigned: the whole of a text window's
// 64 000 characters fits, terminating zero included.
inline constexpr std::size_t kNotebookBuffer = 64001;
inline constexpr std::size_t kBitmapPathBytes = 256;
inline constexpr std::size_t kStoredNameChars = 20;  // each item is followed by 21 name bytes
inline constexpr std::size_t kUnusedGroupBytes = 51;

// Byte offsets of the words of block A.
enum class AWord : int {
    Decimals = 0,
    MouseMode = 2,
    HideSegments3D = 4,
    Setting6 = 6,
    LabelFrequencyX = 8,
    LabelFrequencyY = 10,
    TickSize = 12,
    AxesSetting14 = 14,
    AxisPenPrinter = 16,
    Top = 18,
    Reserved20 = 20,
    AxesKind = 22,
    Setting3D24 = 24,
    Decimals2 = 26,
    GridFlags = 28,
    AxesFlag30 = 30,
    LabelFlags = 32,
    Setting3D34 = 34,
    Setting3D36 = 36,
    Slides3D = 38,
    Setting3D40 = 40,
    DecimalsX = 42,
    DecimalsY = 44,
    Setting46 = 46,
    Zero48 = 48,
    ToolOverlay = 50,
    Setting3D52 = 52,
    PrinterPen3D = 54,
    PicTeX = 56,
    BitmapPresent = 58,  // 137 when the background bitmap path ends the file
    Cubic3D = 74,
    AxisPenScreen = 76,
    PiCharacter = 78,
    PolarSectors = 80,
    NameLength = 82,
    Permission = 84,
    FillInequalities = 86,
    FillMode = 88,
    EvaluatedPresent = 90,  // 1945 when the evaluated-text list is present
    TableRows = 92,
    MappingSetting = 94,
    AxisLabelSuffix = 96,
    Zero98 = 98,
};

// Indexes of the flags of block B.
enum class BFlag : int {
    ViewMode = 0,
    InventoryVisible = 1,
    Box3D = 2,
    GridDots = 3,
    AxesShown = 4,
    TicksShown = 5,
    OriginMark = 6,
    FixLength3D = 7,
    PiLabelsX = 8,
    PiLabelsY = 9,
    AxisNamesShown = 10,
    AxisArrows = 11,
    RealParameters = 12,  // 0: the parameter tables hold complex values
    Coords3D = 13,
    Reserved14 = 14,
    Reserved15 = 15,
    Reserved16 = 16,
    NoNotebook = 17,      // 0: a notebook text follows
    Dotted3D = 18,
    NotBlackGraphics = 19,
    AxesFlag20 = 20,
    NoToolOption = 21,
    FirstParameterWindow = 22,  // 22..46: @, A..W, then the A-W window; 1 closed
    SimultaneousClosed = 47,
    NoEvaluateParameters = 48,
    ShadingIntersection = 49,
};

// Byte offsets of the reals of block C.
enum class CReal : int {
    CentreX = 0,
    CentreY = 10,
    HalfWidth = 20,
    XMin = 30,
    XMax = 40,
    YMin = 50,
    YMax = 60,
    AnimationSpeed = 70,
    TickX = 80,
    TickY = 90,
    Observer1 = 110,
    ClosedCurveTolerance = 200,
    ZeroVectorTolerance = 210,
    Value3D240 = 240,
    ZoomFactor = 250,
    Stereogram = 280,
    RiemannLow = 330,
    RiemannHigh = 340,
    RiemannSteps = 350,
    RecentreFactor = 360,
    CentroidDarts = 370,
    TrajectoryDelay = 380,
    SlidePause = 390,
    ScaleRatio = 410,
    SliderUnits = 420,
    SliderPage = 430,
    LineIntegralLow = 440,
    LineIntegralHigh = 450,
    LineIntegralSteps = 460,
    Flux1Low = 470,
    Flux1High = 480,
    Flux1Steps = 490,
    Flux2Low = 500,
    Flux2High = 510,
    Flux2Steps = 520,
    TimeAnd3D = 530,
    Mapping590 = 590,
    Mapping600 = 600,
    Mapping610 = 610,
};

struct BlockA {
    std::array<int16_t, kBlockAWords> words{};
    int16_t& operator[](AWord w) { return words[static_cast<std::size_t>(w) / 2]; }
    int16_t operator[](AWord w) const { return words[static_cast<std::size_t>(w) / 2]; }
};

struct BlockB {
    std::array<uint8_t, kBlockBFlags> flags{};
    uint8_t& operator[](BFlag f) { return flags[static_cast<std::size_t>(f)]; }
    uint8_t operator[](BFlag f) const { return flags[static_cast<std::size_t>(f)]; }
};

struct BlockC {
    std::array<Real, kBlockCReals> reals{};
    Real& operator[](CReal r) { return reals[static_cast<std::size_t>(r) / 10]; }
    Real operator[](CReal r) const { return reals[static_cast<std::size_t>(r) / 10]; }
};

// One item of the document with its name (at most 20 characters). A copy
// is deep, so that a whole document can be copied like a value.
struct DocumentItem {
    PlotItem item;
    std::string name;

    DocumentItem() = default;
    DocumentItem(PlotItem i, std::string n) : item(std::move(i)), name(std::move(n)) {}
    DocumentItem(const DocumentItem& o) : item(CloneItem(o.item)), name(o.name) {}
    DocumentItem& operator=(const DocumentItem& o) {
        if (this != &o) {
            item = CloneItem(o.item);
            name = o.name;
        }
        return *this;
    }
    DocumentItem(DocumentItem&&) = default;
    DocumentItem& operator=(DocumentItem&&) = default;
};

// Lower limits, values and upper limits of the 27 parameter slots.
struct ParameterTables {
    std::array<Complex, kParameterSlots> lower{};
    std::array<Complex, kParameterSlots> value{};
    std::array<Complex, kParameterSlots> upper{};
};

struct DocumentState {
    int32_t kind = kPlot2Kind;
    int32_t version = kDocumentVersion;  // as read; documents are always written in the current version
    WindowState window;
    // Words the writer takes from the lists below rather than from here:
    // A 18 (top), 58, 82, 84, 90 and B 17. B 12 is kept here and decides
    // the width of the parameter tables.
    BlockA a;
    BlockB b;
    BlockC c;
    std::vector<DocumentItem> items;  // top = size - 1
    std::array<std::string, 3> axisNames{"x", "y", "z"};
    DocumentProtection protection;    // stored only with a non-empty password and a non-zero mask
    ParameterTables parameters;
    std::array<uint8_t, kUnusedGroupBytes> unused{};  // three 17-byte groups nobody uses
    UserFunctionList userFunctions;
    std::vector<TextAnnotation> annotations;
    bool hasEvaluatedTexts = false;   // stored even when empty
    std::vector<EvaluatedText> evaluatedTexts;
    std::vector<PastedPicture> pictures;
    std::vector<EquationLabel> labels;
    std::vector<ShadedRegion> regions;
    bool hasNotebook = false;         // stored even when empty
    std::string notebook;
    bool hasBitmapPath = false;       // stored even when empty
    std::string bitmapPath;

    bool ComplexParameters() const { return b[BFlag::RealParameters] == 0; }
    // The sections with a presence word are written when flagged or not empty.
    bool StoresEvaluatedTexts() const { return hasEvaluatedTexts || !evaluatedTexts.empty(); }
    bool StoresNotebook() const { return hasNotebook || !notebook.empty(); }
    bool StoresBitmapPath() const { return hasBitmapPath || !bitmapPath.empty(); }
};

// A new document of the given kind with the settings of a new window: the
// blocks hold the built-in values the reader's repairs fall back to.
DocumentState MakeDefaultDocument(int32_t kind);

}  // namespace zv
