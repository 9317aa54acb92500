#pragma once
// The records of a plot document's trailing lists: free texts, evaluated
// texts, pasted pictures, shaded regions, user functions and the protection
// block. Each is packed field by field at the offsets documents use; the
// link fields of the lists are written as zero bytes and skipped on reading.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "formula/UserFunction.h"
#include "layers/ColourTable.h"
#include "layers/FontRoles.h"

namespace zv {

inline constexpr std::size_t kAnnotationBytes = 179;
inline constexpr std::size_t kEvaluatedDefinitionBytes = 81;
inline constexpr std::size_t kEvaluatedTextBytes = 256;  // each of the four texts, zero included
inline constexpr std::size_t kShadedRegionBytes = 37;
inline constexpr std::size_t kUserFunctionBytes = 77;
inline constexpr std::size_t kPictureAnchorBlockBytes = 40;
inline constexpr std::size_t kAnnotationTextChars = 60;
inline constexpr std::size_t kProtectionTextBuffer = 101;  // password and author lines: 100 characters

// A free text placed on the graph; its left x and top y are relative to the anchor.
struct TextAnnotation {
    int16_t number = 0;        // 0: position in its list
    uint8_t transparent = 0;   // 2: no background box
    std::string text;          // 3: 61 bytes
    ColourWord colour = 0;     // 64: red in the lowest byte
    Real leftX = 0;            // 68
    Real rightX = 0;           // 78
    Real bottomY = 0;          // 88
    Real topY = 0;             // 98
    LogFont font;              // 108: escapement = angle in tenths of a degree
    int16_t pointSize = 10;    // 168
    // 170: 4 link bytes
    int16_t anchor = -2;       // 174: -2 window frame, -1 figure, else an item index
    uint8_t visible = 1;       // 176
    int16_t definition = -1;   // 177: evaluated texts only
};

// What an evaluated text computes: up to three component formulas and a label.
struct EvaluatedDefinition {
    // 0: four text pointers in memory (16 zero bytes on file)
    std::array<uint8_t, 5> on{1, 0, 0, 0, 0};  // 16: components 1-3, label, "expresión"
    int32_t componentsOn = 1;                  // 21
    int32_t dashCode = 0;                      // 25: 0 no replacement
    std::array<int32_t, 3> decimals{3, 3, 3};  // 29
    // 41: 40 reserved zero bytes
    std::array<std::string, 4> texts{"0", "0", "0", "0"};  // stored after the record, 256 bytes each
};

struct EvaluatedText {
    TextAnnotation annotation;
    EvaluatedDefinition definition;
};

// A pasted picture: its rectangle relative to the anchor item and the
// enhanced-metafile bytes exactly as pasted.
struct PastedPicture {
    std::array<Real, 4> rect{};  // left x, right x, bottom y, top y
    uint8_t transparent = 1;
    int32_t anchor = -1;         // an item index, -1 none
    std::vector<uint8_t> metafile;
};

// A region shaded above, below or between explicit curves.
struct ShadedRegion {
    int16_t first = 0;          // 0: an explicit item
    int16_t relation = -1;      // 2: -1 above, -2 below, else the second curve
    int16_t code = 0;           // 4: pattern + 9 L + 225 R
    uint8_t interval = 0;       // 6
    Real left = 0;              // 7
    Real right = 0;             // 17
    int16_t colour = 0;         // 27
    // 29: 4 unused bytes, 33: 4 link bytes
};

// The password that guards a document and the lines naming its author. The
// password is kept plain; only its stored copy is scrambled.
struct DocumentProtection {
    int16_t mask = 0;  // 0: unprotected
    std::string password;
    std::array<std::string, 4> authorLines;  // author, date, e-mail, web page
};

void PackAnnotation(const TextAnnotation& a, BinaryWriter& out);
ErrorCode UnpackAnnotation(BinaryReader& in, TextAnnotation& out);

void PackEvaluatedText(const EvaluatedText& e, BinaryWriter& out);
ErrorCode UnpackEvaluatedText(BinaryReader& in, EvaluatedText& out);

void PackShadedRegion(const ShadedRegion& r, BinaryWriter& out);
ErrorCode UnpackShadedRegion(BinaryReader& in, ShadedRegion& out);

void PackUserFunction(const UserFunction& f, BinaryWriter& out);
// A kind other than 1 or 2 is read as 1.
ErrorCode UnpackUserFunction(BinaryReader& in, UserFunction& out);

// Picture list: minus the count, then each picture with its anchor block.
// A positive count (older files) has no anchor block and anchors to nothing.
void WritePictures(const std::vector<PastedPicture>& pictures, BinaryWriter& out);
ErrorCode ReadPictures(BinaryReader& in, std::vector<PastedPicture>& out);

// The stored form of the password: each byte c becomes c^7 mod 257, which
// permutes 1..255 (257 is prime, 7 is prime to 256 and 256^7 = 256 mod 257),
// so no byte becomes 0 and reading with the inverse exponent 183 restores it.
std::string ScramblePassword(const std::string& plain);
std::string UnscramblePassword(const std::string& stored);

}  // namespace zv
