#pragma once
// Which parameters the window's items use, and what a parameter change asks
// of the window: nothing when no item uses the letter, else a redraw, the
// implicit items to trace again and the value for the dependent window.
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/Real.h"
#include "formula/FormulaTranslator.h"
#include "plot/DocumentRecords.h"
#include "plot/ItemArray.h"
#include "plot/ParameterStore.h"

namespace zv {

// One flag per node code used anywhere; letter codes 64..90 mark parameters.
using DependencySet = std::bitset<256>;

// What outside the items uses parameters.
struct DependencyExtras {
    std::span<const EvaluatedText> evaluatedTexts;
    std::span<const ShadedRegion> regions;
    std::vector<int> letters;  // further parameter slots (3D items built from parameters)
};

// The codes one item uses: its seven trees, the four formulas of the
// formula-carrying attachments of fields and recursions, and the parameter
// that seeds its web or starts its integral.
void AddItemCodes(const PlotItem& item, FormulaTranslator& ft, DependencySet& set);
// Rebuilt after every compile, deletion, load and construction.
DependencySet BuildDependencySet(const ItemArray& items, FormulaTranslator& ft, const DependencyExtras& extras = {});
// True when some item uses the parameter of that slot.
bool DependsOnParameter(const DependencySet& set, int index);
// True when the item itself uses the parameter of that slot.
bool ItemUsesParameter(const PlotItem& item, FormulaTranslator& ft, int index);
// The slots 1..23 whose bounds a shaded region ties to parameters.
std::vector<int> RegionParameters(const ShadedRegion& region);

// What the window does after a parameter changed.
struct ParameterChange {
    bool redraw = false;           // redraw the whole window at once, without polling the stop key
    std::vector<int> dependents;   // the items that use the letter
    std::vector<int> retrace;      // implicit items whose components go and that are traced again
    bool toDependentWindow = false;  // the dependent window takes the value and redraws
};

// The window's answer to a change of the parameter of slot `index`.
ParameterChange ParameterChanged(const DependencySet& set, const ItemArray& items, FormulaTranslator& ft, int index);
// Stores the value (both in the store and the translator's variables) and
// answers as ParameterChanged.
ParameterChange SetParameter(ParameterStore& store, const DependencySet& set, const ItemArray& items,
                             FormulaTranslator& ft, int index, Complex value);

// --- the dependent window ---
inline constexpr std::string_view kDependentDocumentName = "animlink.zv2";
// On creation the dependent window takes every value of its owner.
void CopyValuesToDependent(const ParameterStore& owner, ParameterStore& dependent);
// After each change of the owner it takes that one value.
void CopyValueToDependent(const ParameterStore& owner, ParameterStore& dependent, int index);
// Its mouse mode when it is set up: kept within 121..126, else 125.
int16_t DependentMouseMode(int16_t mode);

}  // namespace zv
