#pragma once
// One plotted item ("ejemplo") of a graph window: the fixed 547-byte record
// that documents store as it is, together with what the item owns in memory
// (its typed texts, compiled trees, buffers, attachments and results).
// The record fields are named after their use; fields whose meaning depends
// on the kind have one accessor per meaning (ItemFields.h).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "formula/ExprNode.h"
#include "plot2d/ItemFields.h"
#include "plot2d/ItemKind.h"

namespace zv {

inline constexpr std::size_t kPlotItemBytes = 547;
inline constexpr std::size_t kItemResultBytes = 78;
inline constexpr std::size_t kItemAttachmentBytes = 95;
inline constexpr int kItemTexts = 7;
inline constexpr int kItemTrees = 7;
inline constexpr std::size_t kItemTextCapacity = 256;  // each text buffer, terminating zero included
inline constexpr int kPolynomialPoints = 9;

// Derivation codes with a meaning of their own in the item code.
inline constexpr int16_t kDerivedEvaluatedCopy = 180;
inline constexpr int16_t kDerivedEndpointMarker = 125;
inline constexpr int16_t kDerivedGradientField = 71;

// A result the analysis tools collected for the item: a zero, an extreme, an
// intersection, an integral, a clicked point.
struct ItemResult {
    int16_t key = 0;
    std::array<Real, 4> values{};
    std::string label;  // at most 29 characters
    int16_t count = 1;  // how many of the values are meaningful, 1..4
};

// A sub-object of an item: a trajectory, a traced component of an implicit
// curve, a family member, a body of an orbital system.
struct ItemAttachment {
    Vec3 start;
    int16_t type = 0;       // above 1000 the attachment carries four formulas
    uint8_t mode = 0;       // direction or mode flag
    Real tStart = 0;
    Real tEnd = 0;
    int16_t engine1 = 0;
    int16_t engine2 = 0;
    Real parameterValue = 0;
    Real engineValue = 0;
    int16_t serial = 0;
    int16_t colour = 0;
    int16_t penWidth = 1;
    int16_t lineStyle = 0;
    std::array<int16_t, 3> velocityTrees{-1, -1, -1};
    std::array<std::string, 4> formulas;  // only when type > 1000
};

// The stored record, in record order (byte offset in comments). A plain
// value: copying it copies every field. Fields whose meaning depends on the
// kind live in ItemFields and are reached through its accessors.
struct ItemRecord : ItemFields {
    int16_t kind = 201;            // 0
    int16_t derivation = 0;        // 2: 0 entered by the user, else how it was built
    int16_t source = -1;           // 4: the item it derives from
    //                                6: SecondSource / MarkerEndpoint
    int16_t taylorDegree = 0;      // 8
    //                                10: reserved
    int16_t density = 1;           // 12: samples per pixel column (negative: columns per sample)
    //                                14: FieldRows / PolynomialPointSize
    //                                16: FieldDisplay / ChosenLineStyle
    int16_t fieldLength = 15;      // 18: tenths of a percent of the window width
    int16_t colour2 = 5;           // 20
    int16_t colour3 = 22;          // 22
    //                                24: SeriesPointSize / TrajectoryColour / WebSeedSource / IntegralParameter
    int16_t mappingValue = 0;      // 26: 4 for mapping kinds
    int16_t familyDelay = 0;       // 28: ms between family members while watching (50 for 201)
    int16_t arrowSizeLess10 = 0;   // 30: arrow size in pixels minus 10
    //                                32: SegmentArrows / PointForm / PolynomialDegree / ParametricVariable
    int16_t webSteps = 0;          // 34: web steps (10 for 201); colour of 3D items
    //                                36: PolynomialSerial / ListCount / EvaluatedCopyParameter
    //                                38: ListLetter
    int16_t familyParameter = 1;   // 40: 1..17 for A..Q
    int16_t familySteps = 20;      // 42: negative while watching
    int16_t tableRows = 50;        // 44
    uint8_t isFamily = 0;          // 46
    uint8_t lockedInterval = 0;    // 47
    uint8_t visible = 1;           // 48
    uint8_t densityAt = 0;         // 49: no pen lifting at jumps
    //                                50..51: kind options, 54: reserved, 55..60: kind flags
    uint8_t windowLimit = 1;       // 52
    uint8_t fieldTimeFree = 1;     // 53
    //                                61: reserved
    Real familyMin = 0;            // 71
    Real familyMax = 1;            // 81
    Real tableStart = -5;          // 91
    Real tableEnd = 5;             // 101
    //                                111, 113: SeriesFirstIndex / SeriesLastIndex; 115: reserved
    int16_t resolution1 = 150;     // 117
    int16_t resolution2 = 150;     // 119
    Real lower = 0;                // 121
    Real lower2 = 0;               // 131
    Real upper = 1;                // 141
    Real upper2 = 1;               // 151
    Vec3 boxLo{0, 0, 0};           // 161
    Vec3 boxHi{1, 1, 1};           // 191
    Vec3 savedBoxLo{0, 0, 0};      // 221
    Vec3 savedBoxHi{1, 1, 1};      // 251
    //                                281..361: kind values (arrow t, cycloid, end arrows, period)
    Real arrowT = 0;               // 371: parametric arrow position saved by the dialog
    //                                381..451: 3D values, drawn line ends, end circles, web seed
    int16_t colour = 0;            // 461
    int16_t penWidth = 1;          // 463
    int16_t lineStyle = 0;         // 465: 0 solid, 1 dotted, 2 dashed
    // 467: 80 bytes of pointers in the stored record, meaningless there.

    bool IsPolynomial() const { return kind == KindCode(ItemKind::Explicit) && InterpolatingPolynomial() != 0; }
};

// The record with what the item owns in memory. Move-only: trees have one
// owner; CloneItem makes the deep copy.
struct PlotItem : ItemRecord {
    std::array<std::string, kItemTexts> texts;   // slot 4 is the description (implicit: the equation)
    std::vector<Vec3> points;                     // polynomial points, bodies, 3D samples
    std::vector<uint64_t> entries;
    std::vector<Real> reals;                      // coefficients, list numbers, 3D values
    std::vector<uint8_t> bytes;
    std::vector<ItemAttachment> attachments;
    std::array<Tree, kItemTrees> trees;          // compiled from texts 0..6
    std::vector<ItemResult> results;             // newest first
};

// A record with every default of a new item of that kind (buffers allocated;
// colour and texts are the array's business).
PlotItem MakeDefaultItem(int16_t kind);
// Sizes the owned buffers for the kind; a polynomial counts as kind 213.
void AllocateItemBuffers(PlotItem& item);
// A deep copy: texts, buffers, trees, attachments and results.
PlotItem CloneItem(const PlotItem& item);

// The 547 record bytes, field by field. An interpolating polynomial writes its
// defining points over offsets 281..460 (x at 281 + 20k, y at 291 + 20k).
void PackPlotItem(const PlotItem& item, BinaryWriter& out);
// Reads one record into a fresh item of the stored kind. Values that a dialog
// would refuse are put back to their defaults; a short record or a code that
// is no item kind is damage (the reader's code, nothing changed in `out`).
ErrorCode UnpackPlotItem(BinaryReader& in, PlotItem& out);

void PackItemResult(const ItemResult& result, BinaryWriter& out);
ErrorCode UnpackItemResult(BinaryReader& in, ItemResult& out);
// Adds at the head unless an equal result (same key, values within 1e-13) is there.
bool AddItemResult(PlotItem& item, const ItemResult& result);

void PackItemAttachment(const ItemAttachment& a, BinaryWriter& out);
ErrorCode UnpackItemAttachment(BinaryReader& in, ItemAttachment& out);

}  // namespace zv
