#pragma once
// The one tolerance helper for Real and Complex comparisons in tests
// (NearReal, NearComplex: a failure prints both values with 20 digits).
#include "formula/MathTolerance.h"
