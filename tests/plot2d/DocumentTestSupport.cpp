/*
 * Builds documents for the reading and writing tests. MakeRichDocument starts from the default
 * document of the given kind and sets something in nearly every part of it: window layout and
 * fonts, five named items of different kinds with attachments and results, axis names, protection,
 * complex parameters, user functions, annotations, an evaluated text, a picture, an equation
 * label, a shaded region, the notebook and a bitmap path. The order of the items matters to
 * callers: the version tests look for the restricted item at index 2 and for the shaded region's
 * code 3 + 9 × 2.
 */
#include "plot2d/DocumentTestSupport.h"

namespace zv::test {

namespace {

// Makes an item of kind 201 with the formula in text 1 and "y = " plus the formula in text 4, on
// -3..4.5 in colour 6.
PlotItem Explicit(const char* formula) {
    PlotItem p = MakeDefaultItem(201);
    p.texts[1] = formula;
    p.texts[4] = std::string("y = ") + formula;
    p.lower = -3;
    p.upper = 4.5L;
    p.colour = 6;
    return p;
}

// Pairs an item with its name; the item is moved in, not copied.
DocumentItem Named(PlotItem item, const char* name) { return {std::move(item), name}; }

}  // namespace

DocumentState MakeRichDocument(int32_t kind) {
    DocumentState s = MakeDefaultDocument(kind);
    s.window.placement = {12, 34, 640, 480, false};
    s.window.print.scale = 1.5L;
    s.window.print.width = -3;
    s.window.fonts[1].points = 14;
    s.window.fonts[1].record.SetFaceName("Times New Roman");
    s.window.roles.index[3] = 17;

    // The family has one attached member and two results, so their lists are stored and read back
    // as well.
    PlotItem family = Explicit("asin(x)");
    family.isFamily = 1;
    family.familyParameter = 1;
    family.familyMin = -2;
    family.familyMax = 2;
    family.familySteps = 8;
    ItemAttachment member;
    member.type = 201;
    member.parameterValue = 0.5L;
    member.serial = 3;
    member.colour = 13;
    family.attachments.push_back(member);
    ItemResult zero;
    zero.key = 1;
    zero.values = {1.25L, 0, 0, 0};
    zero.label = "cero";
    zero.count = 1;
    family.results.push_back(zero);
    ItemResult extreme;
    extreme.key = 2;
    extreme.values = {0.1L, -2.5L, 3, 4};
    extreme.label = "maximo";
    extreme.count = 2;
    family.results.push_back(extreme);
    s.items.push_back(Named(std::move(family), "familia"));

    PlotItem polynomial = MakeDefaultItem(201);
    polynomial.InterpolatingPolynomial() = 1;
    // The buffers are allocated before the points are filled. The first three points are (0,0),
    // (1,1/3) and (2,4/3), for a degree-2 polynomial; the rest stay zero.
    AllocateItemBuffers(polynomial);
    polynomial.points.assign(kPolynomialPoints, Vec3{});
    for (int k = 0; k < 3; ++k) polynomial.points[static_cast<std::size_t>(k)] = Vec3{Real(k), Real(k * k) / 3, 0};
    polynomial.PolynomialDegree() = 2;
    s.items.push_back(Named(std::move(polynomial), "polinomio"));

    PlotItem implicit = MakeDefaultItem(204);
    implicit.texts[4] = "xx+yy=13";
    // Stored with the restriction on, which files from before version 11 must clear.
    implicit.RestrictionActive() = 1;
    s.items.push_back(Named(std::move(implicit), "circulo"));

    PlotItem parametric = MakeDefaultItem(203);
    parametric.texts[0] = "cos(t)";
    parametric.texts[1] = "sin(2t)";
    ItemAttachment traced;
    traced.type = 1001;
    traced.start = Vec3{1, 2, 3};
    traced.tEnd = 6.5L;
    traced.formulas = {"X", "Y", "X+Y", "0"};
    parametric.attachments.push_back(traced);
    s.items.push_back(Named(std::move(parametric), "lissajous con nombre"));

    // The point's kind follows the document kind, so the same builder serves both kinds of
    // document.
    PlotItem point = MakeDefaultItem(kind == kPlot3Kind ? 309 : 209);
    point.texts[0] = "2.54";
    point.texts[1] = "pi/3";
    s.items.push_back(Named(std::move(point), ""));

    s.axisNames = {"tiempo", "altura", "z"};
    // Three mask bits set, 1 + 4 + 1024 = 1029.
    s.protection.mask = 1 + 4 + 1024;
    s.protection.password = "Clave secreta \xE1\xFF";
    s.protection.authorLines = {"Autora", "2026-12-12", "a@b.c", "http://x"};
    s.b[BFlag::RealParameters] = 0;
    s.parameters.value[1] = Complex(2.5L, -1);
    s.parameters.lower[1] = Complex(-10, 0);
    s.parameters.upper[1] = Complex(10, 0);
    s.parameters.value[24] = Complex(0.75L, 0.25L);
    s.userFunctions = {{"X*X+1", "CUAD", 1}, {"X*Y", "PROD", 2}};

    TextAnnotation note;
    note.text = "una nota";
    note.colour = Rgb(200, 10, 30);
    note.leftX = 1.5L;
    note.topY = -2;
    note.anchor = -1;
    note.font.escapement = 450;
    s.annotations.push_back(note);
    // The same note is reused, so the second one shares the first one's colour, position and font
    // and differs only in number, text and anchor.
    note.number = 1;
    note.text = "otra";
    note.anchor = 4;
    s.annotations.push_back(note);

    EvaluatedText evaluated;
    evaluated.annotation.text = "X";
    evaluated.annotation.definition = 1000;
    evaluated.definition.texts = {"A", "B+1", "0", "punto"};
    evaluated.definition.on = {1, 1, 0, 1, 0};
    evaluated.definition.componentsOn = 2;
    s.evaluatedTexts.push_back(evaluated);

    PastedPicture picture;
    picture.rect = {-1, 1, -0.5L, 0.5L};
    picture.anchor = 4;
    picture.metafile = {1, 0, 0, 0, 0x6C, 0, 0, 0, 0xAB, 0xCD};
    s.pictures.push_back(picture);

    EquationLabel label;
    label.item = 0;
    label.shown = 1;
    label.text = "y = asin(x)";
    label.rgb = Rgb(0, 0, 255);
    label.rect = {-4.5L, 0, 0, 4.5L};
    s.labels.push_back(label);

    ShadedRegion region;
    region.first = 0;
    region.relation = 1;
    // Code 21, which reads of files from before version 9 reduce to 3.
    region.code = 3 + 9 * 2;
    region.interval = 1;
    region.left = -1;
    region.right = 2;
    region.colour = 9;
    s.regions.push_back(region);

    // The flags are what cause the notebook text and the bitmap path to be included.
    s.hasNotebook = true;
    s.notebook = "Apuntes del documento.\r\nSegunda linea.";
    s.hasBitmapPath = true;
    s.bitmapPath = "/home/usuario/fondo.bmp";
    return s;
}

}  // namespace zv::test
