#include "plot2d/FamilyWeb.h"

namespace zv {
namespace {

ErrorCode Fail(ErrorCode e, int control, int* failedControl) {
    if (failedControl) *failedControl = control;
    return e;
}

}  // namespace

ErrorCode DefineFamily(PlotItem& item, const FamilyFields& f, FormulaTranslator& ft, int* failedControl) {
    char letter = f.letter.size() == 1 ? f.letter[0] : '\0';
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Q') return Fail(err::kFueraDeLimites, 214, failedControl);
    int32_t steps = 0, delay = 0;
    if (ErrorCode e = ft.EvaluateBoundedInteger(f.steps, 0, 4000, steps)) return Fail(e, 213, failedControl);
    if (ErrorCode e = ft.EvaluateBoundedInteger(f.delay, 0, 32750, delay)) return Fail(e, 215, failedControl);
    Real lo = 0, hi = 0;
    const ErrorCode eLo = ft.EvaluateConstantText(f.minimum, lo);
    const ErrorCode eHi = ft.EvaluateConstantText(f.maximum, hi);
    if (eLo == err::kOk && eHi == err::kOk && hi < lo) return Fail(err::kDatosInconsistentes, 212, failedControl);
    if (eLo) return Fail(eLo, 211, failedControl);
    if (eHi) return Fail(eHi, 212, failedControl);
    item.isFamily = 1;
    item.familyMin = lo;
    item.familyMax = hi;
    item.familySteps = static_cast<int16_t>(f.watch ? -steps : steps);
    item.familyParameter = static_cast<int16_t>(letter - 'A' + 1);
    item.familyDelay = static_cast<int16_t>(delay);
    // Every member of an implicit family is traced afresh.
    if (item.kind == KindCode(ItemKind::Implicit)) item.attachments.clear();
    return err::kOk;
}

ErrorCode DefineWeb(PlotItem& item, const WebFields& f, FormulaTranslator& ft, int* failedControl) {
    int32_t steps = 0, size = 0;
    if (ErrorCode e = ft.EvaluateBoundedInteger(f.steps, 0, 1000, steps)) return Fail(e, 212, failedControl);
    if (ErrorCode e = ft.EvaluateBoundedInteger(f.arrowSize, 1, 1000, size)) return Fail(e, 213, failedControl);
    Real seed = item.WebSeed();
    if (f.constantSeed)
        if (ErrorCode e = ft.EvaluateConstantText(f.seed, seed)) return Fail(e, 211, failedControl);
    if (!f.constantSeed && (f.parameterIndex < 0 || f.parameterIndex > 22))
        return Fail(err::kFueraDeLimites, 252, failedControl);
    item.WebDefined() = 1;
    item.WebSeed() = seed;
    item.webSteps = static_cast<int16_t>(steps);
    item.arrowSizeLess10 = static_cast<int16_t>(size - 10);
    item.WebSeedSource() = static_cast<int16_t>(f.constantSeed ? ~f.parameterIndex : f.parameterIndex + 1);
    item.WebArrows() = f.arrows ? 1 : 0;
    item.WebInitialSegment() = f.initialSegment ? 1 : 0;
    return err::kOk;
}

}  // namespace zv
