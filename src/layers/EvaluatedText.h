#pragma once
// Evaluated texts: a text whose numbers are computed from up to three
// component formulas (and a label with formulas between '~'), kept by
// identifier 1000..1050, and the text it shows for the current values.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "layers/TextAnnotation.h"

namespace zv {

inline constexpr std::size_t kEvaluatedDefinitionBytes = 81;
inline constexpr std::size_t kEvaluatedTextBytes = 256;  // each of the four texts, zero included
inline constexpr int16_t kFirstDefinition = 1000;
inline constexpr int kDefinitionSlots = 51;               // identifiers 1000..1050
inline constexpr std::size_t kDisplayTextChars = 1023;

// Indexes into the on flags and texts.
inline constexpr std::size_t kLabelPart = 3;
inline constexpr std::size_t kExpressionFlag = 4;

// What an evaluated text computes: up to three component formulas and a label.
struct EvaluatedDefinition {
    // 0: four text pointers in memory (16 zero bytes on file)
    std::array<uint8_t, 5> on{1, 0, 0, 0, 0};  // 16: components 1-3, label, "expresión"
    int32_t componentsOn = 1;                  // 21
    int32_t dashCode = 0;                      // 25: 0 no replacement
    std::array<int32_t, 3> decimals{3, 3, 3};  // 29
    // 41: 40 reserved zero bytes
    std::array<std::string, 4> texts{"0", "0", "0", "0"};  // stored after the record, 256 bytes each

    friend bool operator==(const EvaluatedDefinition&, const EvaluatedDefinition&) = default;
};

// An annotation with the definition it shows, as documents store the pair.
struct EvaluatedText {
    TextAnnotation annotation;
    EvaluatedDefinition definition;
};

// The value of a formula segment with the window's current values; nothing
// when it does not parse or has no value there.
using SegmentValue = std::function<std::optional<Real>(std::string_view)>;
// The parse error of a formula, 0 when it parses.
using FormulaCheck = std::function<ErrorCode(std::string_view)>;

// The shown text, cut to 1023 characters.
std::string EvaluatedDisplayText(const EvaluatedDefinition& d, const SegmentValue& value);

// The formulas the shown text evaluates: the formula segments of the parts that are on.
std::vector<std::string_view> FormulaSegments(const EvaluatedDefinition& d);

// The dialog's check: the first parse error of a component that is on and
// not empty; -12 when component 1 is empty and off; else 0.
int CheckDefinition(const EvaluatedDefinition& d, const FormulaCheck& check);

// The number of components (of the first three) that are on.
int32_t CountComponentsOn(const EvaluatedDefinition& d);

// The definitions a window keeps, slot k for identifier 1000 + k.
class DefinitionStore {
public:
    static bool IsIdentifier(int id) { return id >= kFirstDefinition && id < kFirstDefinition + kDefinitionSlots; }

    const EvaluatedDefinition* Find(int id) const;
    // Stores d (its count of components as it has it) under `id`; an id that is no identifier gets the lowest one
    // that no text of `list` uses. Error 4 when none is free.
    ErrorCode Store(const EvaluatedDefinition& d, int16_t& id, const std::vector<TextAnnotation>& list);
    void Clear();

private:
    std::array<std::optional<EvaluatedDefinition>, kDefinitionSlots> slots_{};
};

// The lowest identifier no text of the list uses; -1 when all are taken.
int16_t LowestFreeIdentifier(const std::vector<TextAnnotation>& list);

}  // namespace zv
