#pragma once
// The records of a plot document's trailing lists that the plot layers own:
// shaded regions, user functions and the protection block, and the pair of
// an evaluated text with its definition (the text and picture records
// themselves belong to their layers). Each is packed field by field at the
// offsets documents use; link fields are zero bytes, skipped on reading.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "formula/UserFunction.h"
#include "layers/ColourTable.h"
#include "layers/EvaluatedText.h"
#include "layers/FontRoles.h"
#include "layers/PastedPicture.h"
#include "layers/TextAnnotation.h"

namespace zv {

inline constexpr std::size_t kShadedRegionBytes = 37;
inline constexpr std::size_t kUserFunctionBytes = 77;
inline constexpr std::size_t kProtectionTextBuffer = 101;  // password and author lines: 100 characters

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

void PackEvaluatedText(const EvaluatedText& e, BinaryWriter& out);
ErrorCode UnpackEvaluatedText(BinaryReader& in, EvaluatedText& out);

void PackShadedRegion(const ShadedRegion& r, BinaryWriter& out);
ErrorCode UnpackShadedRegion(BinaryReader& in, ShadedRegion& out);

void PackUserFunction(const UserFunction& f, BinaryWriter& out);
// A kind other than 1 or 2 is read as 1.
ErrorCode UnpackUserFunction(BinaryReader& in, UserFunction& out);

// The stored form of the password: each byte c becomes c^7 mod 257, which
// permutes 1..255 (257 is prime, 7 is prime to 256 and 256^7 = 256 mod 257),
// so no byte becomes 0 and reading with the inverse exponent 183 restores it.
std::string ScramblePassword(const std::string& plain);
std::string UnscramblePassword(const std::string& stored);

}  // namespace zv
