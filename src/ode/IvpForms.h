#pragma once
// The fields of the initial-value dialogs as binding tables: the start of a
// dx/dt trajectory ("IVP10"), of a dy/dx solution ("IVP11") and of a
// sequence ("IVP12"), read from a snapshot of the controls without any
// window. A refusal names its field (1000 x field + code) and control, and
// leaves the start as it was.
#include <cstdint>
#include <string_view>

#include "dialogs/DialogBinding.h"
#include "ode/SlopeSolver.h"
#include "ode/TrajectoryActions.h"

namespace zv {

namespace ivp {
// Edits.
inline constexpr int kX = 211;
inline constexpr int kY = 212;
inline constexpr int kZ = 213;          // hidden in the plane
inline constexpr int kT = 214;          // IVP10
inline constexpr int kStep = 213;       // IVP11: "tamaño de paso"
inline constexpr int kSteps = 214;      // IVP11: "pasos"
inline constexpr int kTerms = 214;      // IVP12: "términos"
inline constexpr int kDuration = 215;   // IVP10: the value of "duración límite"
inline constexpr int kWidth = 216;      // "ancho", "ancho de lápiz", "tamaño de pt"
inline constexpr int kDelay = 217;      // "retraso"
// Radio groups: "seguir", "retr", "ambos" (IVP10); "Euler", "mod Euler", "Runge-Kutta" (IVP11).
inline constexpr int kFirstRadio = 251;
// Check boxes.
inline constexpr int kKeepTexts = 271;  // "guardar como texto", "guardar texto"
inline constexpr int kLimited = 272;    // "duración límite"
// Lists.
inline constexpr int kItems = 295;
inline constexpr int kColour = 297;
inline constexpr int kRecords = 299;
inline constexpr int kStatus = 231;
// Buttons.
inline constexpr int kDraw = 761;       // "dibujar"
inline constexpr int kWatch = 762;      // "mirar"
inline constexpr int kDelete = 763;     // "borrar"
inline constexpr int kDeleteAll = 764;  // "borrar todos"
inline constexpr int kEndPoint = 765;   // "pto final"
inline constexpr int kTable = 766;      // "tabla"
inline constexpr int kClose = 2;        // "cerrar"
}  // namespace ivp

// A shortest duration that counts as a limit.
inline constexpr Real kShortestDuration = 1e-16L;

struct SlopeStart {
    Real x = 0;
    Real y = 0;
    Real step = 0.1L;
    int32_t steps = 20;
    SlopeMethod method = SlopeMethod::RungeKutta;
    int16_t colour = 0;
    int16_t width = 1;
};

// The tables; `space` reads "z =" as well (a window that shows space).
const BindingTable<FieldStart>& FieldStartBinding(bool space);
const BindingTable<SlopeStart>& SlopeStartBinding();
const BindingTable<SequenceStart>& SequenceStartBinding(bool space);

// Reads the dialogs' fields into a start. IVP10 and IVP12 also take the
// typed start texts, which records keep when the check box asks for it.
BindingOutcome ReadFieldStart(const ControlValues& controls, FormulaTranslator& ft, bool space, FieldStart& out);
BindingOutcome ReadSlopeStart(const ControlValues& controls, FormulaTranslator& ft, SlopeStart& out);
BindingOutcome ReadSequenceStart(const ControlValues& controls, FormulaTranslator& ft, bool space,
                                 SequenceStart& out);

// "retraso": a positive whole number becomes the delay; anything else keeps `kept`.
int32_t ReadDelay(std::string_view text, FormulaTranslator& ft, int32_t kept);

}  // namespace zv
