#pragma once
// The parameters @, A..W of a graph window: their values and ranges, the
// settings of the parameter bars and animations, and the checks of the
// fields of the parameter windows. Values also live in the window's
// variable store (slot i is letter 64 + i); the store keeps its own copy so
// that it maps onto the document's tables and can be handed to a dependent
// window, and SetParameter writes both.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "formula/FormulaTranslator.h"
#include "formula/VariableStore.h"
#include "plot/DocumentState.h"

namespace zv {

inline constexpr int kParamAt = 0;            // the clock parameter @
inline constexpr int kParamFirstLetter = 1;   // A
inline constexpr int kParamLastLetter = 23;   // W
inline constexpr int kParamWindowAll = 24;    // the window slot of the A-W window
inline constexpr int kParameterWindows = 25;  // @, A..W, the A-W window
inline constexpr int kParamE = 5;

inline constexpr int32_t kDefaultBarUnits = 100;
inline constexpr int32_t kDefaultPageStep = 10;
inline constexpr int32_t kDefaultSlidePause = 150;
inline constexpr Real kDefaultClockIncrement = 0.01L;
inline constexpr int kMinSlides = 3;
inline constexpr int kMaxSlides = 200;

// Commands and controls of the parameter windows.
namespace paramctl {
inline constexpr int kValue = 211;
inline constexpr int kSlides = 212;   // slide count; for @ the stop value
inline constexpr int kUseSlides = 271;  // "automostrar"; for @ "parar a"
inline constexpr int kBar = 295;
inline constexpr int kLetterCombo = 296;
inline constexpr int kSetLower = 804;   // "def I"
inline constexpr int kSetUpper = 805;   // "def D"
inline constexpr int kAutoBounce = 738;  // "auto rev"
inline constexpr int kAutoWrap = 740;    // "auto cicl"; for @ the clock animation
inline constexpr int kClose = 2;
inline constexpr int kCalibUnits = 211;
inline constexpr int kCalibClicks = 212;
}  // namespace paramctl

// Menu commands of the parameters.
namespace paramcmd {
inline constexpr int kAtWindow = 600;
inline constexpr int kFirstLetterWindow = 601;  // 601..623: A..W
inline constexpr int kAllWindow = 624;
inline constexpr int kLinked = 627;          // "Simultáneos"
inline constexpr int kEvaluate = 831;        // "Evalúar paramétros"
inline constexpr int kDependentWindow = 874;
inline constexpr int kBarUnits = 1169;       // "Unidades barra"
}  // namespace paramcmd

struct ParameterStore {
    ParameterTables tables;                       // lower, value, upper of the 27 slots
    int32_t barUnits = kDefaultBarUnits;          // positions of each bar
    int32_t pageStep = kDefaultPageStep;          // positions of a click beside the thumb
    Real speed = 1;                               // factor of the live animation's step
    int32_t slidePause = kDefaultSlidePause;      // ms between slides
    std::array<bool, kParamLastLetter + 1> linked{};    // "Simultáneos"; 1..23 used
    std::array<bool, kParameterWindows> windowOpen{};   // which parameter windows are open
    bool linkedWindowOpen = false;                // stored with the document's window flags
    bool evaluateParameters = false;              // "Evalúar paramétros"
    bool complexMode = false;                     // values use both parts

    Real Value(int i) const { return tables.value[static_cast<std::size_t>(i)].re; }
    Real Lower(int i) const { return tables.lower[static_cast<std::size_t>(i)].re; }
    Real Upper(int i) const { return tables.upper[static_cast<std::size_t>(i)].re; }
};

// The store of a new window: values 0 except E = e and the clock increment
// 0.01 in the imaginary part of @; limits -10 and 10.
ParameterStore MakeDefaultParameters();
ParameterTables DefaultParameterTables();

// The letter code of a slot (64 = @, 65 = A ..).
inline constexpr op::Code ParameterLetter(int index) { return static_cast<op::Code>(op::kAt + index); }
// The slot of a parameter letter, or -1 when the code is no parameter (@, A..W).
int ParameterIndexOfLetter(op::Code letter);

// --- the document ---
// Reads the tables and the parameter settings of a document; values the
// reader repaired stay as repaired.
ParameterStore ParametersFromDocument(const DocumentState& doc);
// Writes them back into the tables, block B (window flags, "Evalúar") and
// block C (speed, slide pause, bar units and page step).
void ParametersToDocument(const ParameterStore& store, DocumentState& doc);

// --- the variable store ---
void PushValues(const ParameterStore& store, VariableStore& vars);
void PullValues(ParameterStore& store, const VariableStore& vars);

// --- scroll bar <-> value ---
// value = lower + position (upper - lower) / units.
Real BarValue(Real lower, Real upper, int32_t units, int32_t position);
// The nearest position of a value, kept within 0..units.
int32_t BarPosition(Real lower, Real upper, int32_t units, Real value);
int32_t BarPosition(const ParameterStore& store, int index);

// What the user did to a bar.
enum class BarAction { LineLeft, LineRight, PageLeft, PageRight, Thumb, Home, End };
// The thumb's new position: a line is one position, a page the page step,
// Thumb goes to `thumb`; always within 0..units.
int32_t ScrollBar(const ParameterStore& store, int32_t current, BarAction action, int32_t thumb = 0);
// The bar of slot `index` moved to `position`: the value it stands for, to be
// handed to SetParameter (the imaginary part of @ keeps the clock increment).
Complex BarMovedValue(const ParameterStore& store, int index, int32_t position);

// --- fields of the parameter windows ---
// The text field 211 shows, with the window's decimals; a complex window
// writes both parts ("2.000+12.000i"), so the text reads back as typed.
std::string ParameterValueText(const ParameterStore& store, int index, int decimals);
// The value typed in 211: any formula; 1 ("no entiendo") when it cannot be
// read or has no value. In complex mode both parts are kept.
ErrorCode ReadValueField(FormulaTranslator& ft, std::string_view text, Complex& out);
// Enter in 211 once the value is read: a value outside the range widens it;
// the store receives the value. Returns the new bar position.
int32_t AcceptTypedValue(ParameterStore& store, int index, Complex value);
// Enter in 211 as a whole: reads the text, widens the range and stores the
// value; `position` receives the bar's new position. On error nothing changes.
ErrorCode EnterValueField(FormulaTranslator& ft, std::string_view text, ParameterStore& store, int index,
                          int32_t& position);
// "def I": the value becomes the lower limit and the value, only when it lies
// at least 1e-16 below the upper limit. False (nothing changed) otherwise.
bool SetLowerLimit(ParameterStore& store, int index, Complex value);
// "def D": the mirror of SetLowerLimit.
bool SetUpperLimit(ParameterStore& store, int index, Complex value);
// The slide count of 212: an integer 3..200, else 17 ("fuera de límites").
ErrorCode ReadSlideCount(FormulaTranslator& ft, std::string_view text, int32_t& out);
// The stop value of the clock animation in 212.
ErrorCode ReadStopValue(FormulaTranslator& ft, std::string_view text, Real& out);
// "CALIB": 2 <= units <= 2147483647 and 1 <= clicks <= units. Codes carry the
// field (1017 units, 2017 clicks; 1001/2001 unreadable); on success the store
// takes the units and the page step units div clicks.
ErrorCode ReadBarUnits(FormulaTranslator& ft, std::string_view units, std::string_view clicks, ParameterStore& store);
// The clicks across a bar that the CALIB dialog shows.
int32_t ClicksPerBar(const ParameterStore& store);

// --- "Simultáneos" ---
// String numbers of the input dialog that asks for the linked letters.
inline constexpr int kLinkedCaptionString = 1462;
inline constexpr int kLinkedPromptString = 1463;
// The linked letters as the input dialog shows them ("ABK").
std::string LinkedLettersText(const ParameterStore& store);
// Every letter A..W of the upper-cased answer is linked, the others unlinked.
void SetLinkedLetters(ParameterStore& store, std::string_view answer);

// --- the window titles and menu commands ---
// The parameter window slot of a menu command 600..624, or -1.
int ParameterWindowOfCommand(int command);
// The template of a parameter window slot: TPARAM, SPARAM or PARAMS.
std::string_view ParameterWindowTemplate(int slot);
// The letters of the A-W window's combo box ("A" .. "W") and the slot of a line.
std::vector<std::string> ParameterComboLines();
inline constexpr int ParameterOfComboLine(int line) { return line + kParamFirstLetter; }
// "Evalúar paramétros": a duplicated item becomes an evaluated copy when the
// flag is on, the A-W window is open and the item uses its letter.
bool DuplicateMakesEvaluatedCopy(const ParameterStore& store, bool itemUsesSelectedLetter);

}  // namespace zv
