#pragma once
// The token and node codes of the formula language. Characters stand for
// themselves; keywords have codes of 128 and more; a few internal codes are
// built by program code only and never typed.
#include <cstdint>

namespace zv::op {

using Code = uint16_t;

inline constexpr Code kFallback = 10;      // value of left if defined, else right
inline constexpr Code kSentinel = 7;       // "nothing" before the first and after the last token
inline constexpr Code kHiddenFirst = 27;   // 27..32: the hidden slots of the variable store
inline constexpr Code kHiddenLast = 32;
inline constexpr Code kFactMark = 33;      // postfix '!'
inline constexpr Code kNumber = 35;        // '#'
inline constexpr Code kOpen = 40;
inline constexpr Code kClose = 41;
inline constexpr Code kMul = 42;
inline constexpr Code kAdd = 43;
inline constexpr Code kComma = 44;
inline constexpr Code kSub = 45;
inline constexpr Code kDiv = 47;
inline constexpr Code kAt = 64;            // '@', then 'A' = 65 .. 'Z' = 90
inline constexpr Code kLetterA = 65;
inline constexpr Code kLetterE = 69;
inline constexpr Code kLetterI = 73;
inline constexpr Code kLetterT = 84;
inline constexpr Code kLetterW = 87;
inline constexpr Code kLetterX = 88;
inline constexpr Code kLetterY = 89;
inline constexpr Code kLetterZ = 90;
inline constexpr Code kPow = 94;           // '^'
inline constexpr Code kBar = 124;          // piece separator of the joins

inline constexpr Code kArctan = 128;
inline constexpr Code kTan = 129;
inline constexpr Code kCos = 130;
inline constexpr Code kExp = 131;
inline constexpr Code kFact = 132;
inline constexpr Code kInt = 133;
inline constexpr Code kSinh = 134;
inline constexpr Code kCosh = 135;
inline constexpr Code kTanh = 136;
inline constexpr Code kArccos = 137;
inline constexpr Code kLn = 138;
inline constexpr Code kAbs = 139;
inline constexpr Code kArcsin = 140;
inline constexpr Code kSin = 142;
inline constexpr Code kSec = 143;
inline constexpr Code kCsc = 144;
inline constexpr Code kCot = 145;
inline constexpr Code kNeg = 146;          // unary minus
inline constexpr Code kArg = 147;
inline constexpr Code kSgn = 148;
inline constexpr Code kFrac = 149;
inline constexpr Code kLog = 150;
inline constexpr Code kIter = 151;
inline constexpr Code kRoot = 152;
inline constexpr Code kMax = 153;
inline constexpr Code kMin = 154;
inline constexpr Code kSech = 155;
inline constexpr Code kCoth = 156;
inline constexpr Code kCsch = 157;
inline constexpr Code kPower = 158;        // POW / POWER: integer power, exponent first
inline constexpr Code kBinom = 159;
inline constexpr Code kSum = 161;
inline constexpr Code kProd = 162;
inline constexpr Code kRand = 163;
inline constexpr Code kErf = 164;
inline constexpr Code kHvs = 165;
inline constexpr Code kZeta = 168;
inline constexpr Code kGamma = 169;
inline constexpr Code kCis = 170;
inline constexpr Code kRe = 171;
inline constexpr Code kIm = 172;
inline constexpr Code kConj = 173;
inline constexpr Code kGauss = 174;
inline constexpr Code kNinf = 175;
inline constexpr Code kPinf = 176;
inline constexpr Code kChi = 177;
inline constexpr Code kJoin = 180;
inline constexpr Code kAbsN = 190;         // abs(a, b, ...)
inline constexpr Code kArg2 = 191;         // arg(x, y)
inline constexpr Code kSelectRight = 193;  // right when Re(third) < 0, else left
inline constexpr Code kSelectLeft = 194;   // left when Re(third) < 0, else right
inline constexpr Code kFloor = 195;
inline constexpr Code kCeil = 196;
inline constexpr Code kIterProduct = 199;  // product along an iteration
inline constexpr Code kPeriodic = 200;     // periodic extension
inline constexpr Code kMod = 208;
inline constexpr Code kGcd = 209;
inline constexpr Code kArgsinh = 210;
inline constexpr Code kArgcosh = 211;
inline constexpr Code kArgtanh = 212;
inline constexpr Code kArgcoth = 213;
inline constexpr Code kArccot = 214;
inline constexpr Code kLog2 = 215;         // LG / log(b, x)
inline constexpr Code kArcsec = 216;
inline constexpr Code kArccsc = 217;
inline constexpr Code kArgsech = 218;
inline constexpr Code kArgcsch = 219;
inline constexpr Code kSumTerm = 220;      // (term, index) of a sum or product
inline constexpr Code kSumBounds = 221;    // (low, high) of a sum or product
inline constexpr Code kFracFactor = 222;   // derivative factor of FRAC
inline constexpr Code kPi = 227;
inline constexpr Code kPhi = 232;
inline constexpr Code kSqrt = 251;
inline constexpr Code kSquare = 253;
inline constexpr Code kDeg = 255;
inline constexpr Code kJoinFirst = 1001;   // JOINA .. JOINZ in the keyword table
inline constexpr Code kJoinLast = 1026;

inline constexpr bool IsLetter(Code c) { return c >= kAt && c <= kLetterZ; }

}  // namespace zv::op
