// The dialog templates carry every control the OK logic of their dialog reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot2d/EquationForm.h"
#include "resources/Resources.h"

namespace zv {
namespace {

using Kind = res::ControlTemplate::Kind;

// Looks up the control and checks its kind. The ASSERT only returns from this helper, so the
// calling test goes on. Asking for Kind::Button also accepts a DefaultButton, so a button with the
// default style still passes where any button will do; every other kind must match exactly.
void ExpectControl(const res::DialogTemplate& d, int id, Kind kind) {
    const res::ControlTemplate* c = d.Control(id);
    ASSERT_NE(c, nullptr) << d.name << " lacks " << id;
    if (kind == Kind::Button) {
        EXPECT_TRUE(c->kind == Kind::Button || c->kind == Kind::DefaultButton) << d.name << " " << id;
    } else {
        EXPECT_EQ(c->kind, kind) << d.name << " " << id;
    }
}

// Checks only the right and bottom edges against the dialog size. A control at x 10 with width 50
// fits a dialog 60 wide (10 + 50 = 60), but width 51 fails. Negative positions are not checked.
void ExpectInside(const res::DialogTemplate& d) {
    for (const auto& c : d.controls) {
        EXPECT_LE(c.x + c.width, d.width) << d.name << " " << c.id;
        EXPECT_LE(c.y + c.height, d.height) << d.name << " " << c.id;
    }
}

TEST(EquationTemplates, LoadWithoutProblems) {
    // Each problem that LoadProblems reports becomes its own non-fatal failure, so all of them are
    // shown at once, and an empty list passes.
    for (const auto& problem : res::LoadProblems()) ADD_FAILURE() << problem;
}

TEST(EquationTemplates, CarryTheControlsTheFormReads) {
    // Every layout must name an existing template. Controls 1 and 2 must be a default button and a
    // button. Each id the layout lists must have the kind its list implies. Control 354 must be
    // present exactly when layout.help is set.
    for (const EquationLayout& layout : EquationLayouts()) {
        // The trace carries the template name into failures raised inside ExpectControl and
        // ExpectInside.
        SCOPED_TRACE(std::string(layout.templateName));
        const res::DialogTemplate* d = res::FindDialog(layout.templateName);
        ASSERT_NE(d, nullptr);
        ExpectInside(*d);
        ExpectControl(*d, 1, Kind::DefaultButton);
        ExpectControl(*d, 2, Kind::Button);
        for (int id : layout.edits) ExpectControl(*d, id, Kind::Edit);
        for (int id : layout.checks) ExpectControl(*d, id, Kind::CheckBox);
        for (int id : layout.radios) ExpectControl(*d, id, Kind::Radio);
        for (int id : layout.colourButtons) ExpectControl(*d, id, Kind::Button);
        // This fails in both directions: 354 present without the help flag, or absent with it.
        EXPECT_EQ(d->Control(354) != nullptr, layout.help);
    }
}

// Every prompt the dialog relabels and every control it hides, greys out or
// makes read-only is in the template, in each form of each kind.
TEST(EquationTemplates, CarryTheControlsTheFormAdjusts) {
    for (const EquationLayout& layout : EquationLayouts()) {
        const res::DialogTemplate* d = res::FindDialog(layout.templateName);
        ASSERT_NE(d, nullptr) << layout.templateName;
        // Variant 0 is the kind's default item. Variants 1 to 4 each change one setting, and
        // variant 1 also takes away the room for two items, so the form can pick different
        // controls.
        for (int variant = 0; variant < 5; ++variant) {
            PlotItem p = MakeDefaultItem(layout.kind);
            // The polynomial flag comes from the layout, so a layout that shares a kind but uses
            // another template gets its own form.
            p.InterpolatingPolynomial() = layout.polynomial ? 1 : 0;
            if (variant == 1) p.PolarForm() = 1;                     // polar segment or point
            if (variant == 2) p.PointForm() = 4;                // complex point
            if (variant == 3) p.ComplexForm() = 1;                     // complex recursion
            if (variant == 4) p.source = 0, p.derivation = 50;  // list of another item, derived item
            EquationContext context;
            context.roomForTwoItems = variant != 1;
            const EquationForm form = MakeEquationForm(p, context);
            SCOPED_TRACE(std::string(layout.templateName) + " variant " + std::to_string(variant));
            // Relabelled prompts must be static text, and read-only controls and filled fields
            // must be edits. Hidden, disabled and checked ids only need to exist, whatever their
            // kind.
            for (const auto& [id, text] : form.labels) ExpectControl(*d, id, Kind::Static);
            for (int id : form.hidden) EXPECT_NE(d->Control(id), nullptr) << id;
            for (int id : form.disabled) EXPECT_NE(d->Control(id), nullptr) << id;
            for (int id : form.readOnly) ExpectControl(*d, id, Kind::Edit);
            for (const auto& [id, on] : form.checks) EXPECT_NE(d->Control(id), nullptr) << id;
            for (const auto& [id, text] : form.fields) ExpectControl(*d, id, Kind::Edit);
        }
    }
}

TEST(EquationTemplates, Captions) {
    // A literal that goes on with a hex digit after a \x escape is split into two adjacent
    // strings, because otherwise the escape would take in the following letters. The captions are
    // compared byte for byte.
    const std::pair<const char*, const char*> rows[] = {
        {"EQUA201", "y = f(x)"},
        {"EQUA202", "r = f(t)"},
        {"EQUA203", "x = f(t) , y = g(t)"},
        {"EQUA204",
         "curva impl\xED"
         "cita"},
        {"EQUA205", "segmento"},
        {"EQUA206", "datos de integral indefinida"},
        {"EQUA207", "cicloide"},
        {"EQUA208", "recta ax + by = c"},
        {"EQUA309", "punto (x,y,z)"},
        {"EQUA210", "ecuaci\xF3n diferencial"},
        {"EQUA211", "ecuaci\xF3n diferencial"},
        {"EQUA212", "sucesi\xF3n recursiva"},
        {"EQUA213", "polin\xF3mica Lagrange"},
        {"EQUA215", "dibujar lista"},
        {"EQUA218", "series"},
        {"FAM", "familia"},
        {"WEB", "red"},
    };
    // The first missing dialog ends the test, so rows after it are not checked.
    for (const auto& [name, caption] : rows) {
        const res::DialogTemplate* d = res::FindDialog(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->caption, caption) << name;
    }
}

TEST(EquationTemplates, CheckBoxTexts) {
    struct Row {
        const char* dialog;
        int id;
        const char* text;
    };
    // Only the text of each control is compared here; its kind is not checked.
    const Row rows[] = {
        {"EQUA201", 271, "bloquear el intervalo"},
        {"EQUA201", 272,
         "hacer peri\xF3"
         "dica"},
        {"EQUA202", 272, "\xFAnicamente valores positivos de r"},
        {"EQUA203", 271, "mostrar flecha a  t ="},
        {"EQUA204", 271, "b\xFAsqueda larga"},
        {"EQUA204", 272, "restricci\xF3n 0 <"},
        {"EQUA205", 251, "solido"},
        {"EQUA205", 257, "ambas"},
        {"EQUA207", 251, "izquierda"},
        {"EQUA309", 252, "circulo"},
        {"EQUA309", 277, "espesar"},
        {"EQUA210", 276, "dependiente del tiempo"},
        {"EQUA210", 253, "vectores"},
        {"EQUA212", 276, "conectar puntos"},
        {"EQUA213", 272, "puntos siempre visibles"},
    };
    for (const Row& row : rows) {
        const res::DialogTemplate* d = res::FindDialog(row.dialog);
        ASSERT_NE(d, nullptr) << row.dialog;
        // Control returns null for a missing id, so presence is asserted before the text is read.
        ASSERT_NE(d->Control(row.id), nullptr) << row.dialog << " " << row.id;
        EXPECT_EQ(d->Control(row.id)->text, row.text) << row.dialog << " " << row.id;
    }
}

TEST(EquationTemplates, FamilyWebAndPointDialogs) {
    const res::DialogTemplate* fam = res::FindDialog("FAM");
    ASSERT_NE(fam, nullptr);
    ExpectInside(*fam);
    // FAM needs five edits, 211 to 215, one check box, and the default button 1 and button 3 with
    // the texts shown.
    for (int id : {211, 212, 213, 214, 215}) ExpectControl(*fam, id, Kind::Edit);
    ExpectControl(*fam, 271, Kind::CheckBox);
    ExpectControl(*fam, 1, Kind::DefaultButton);
    EXPECT_EQ(fam->Control(1)->text, "definir");
    ExpectControl(*fam, 3, Kind::Button);
    EXPECT_EQ(fam->Control(3)->text, "desdefinir");

    const res::DialogTemplate* web = res::FindDialog("WEB");
    ASSERT_NE(web, nullptr);
    ExpectInside(*web);
    ExpectControl(*web, 251, Kind::Radio);
    ExpectControl(*web, 252, Kind::Radio);
    EXPECT_EQ(web->Control(251)->text, "constant");
    // Beside the two radios and three edits, WEB needs a combo box, two check boxes and button
    // 230. Only the text of radio 251, check box 272 and button 230 is compared.
    for (int id : {211, 212, 213}) ExpectControl(*web, id, Kind::Edit);
    ExpectControl(*web, 296, Kind::ComboBox);
    ExpectControl(*web, 271, Kind::CheckBox);
    ExpectControl(*web, 272, Kind::CheckBox);
    EXPECT_EQ(web->Control(272)->text, "segmento inicial");
    ExpectControl(*web, 230, Kind::Button);
    EXPECT_EQ(web->Control(230)->text, "color");
    ExpectControl(*web, 3, Kind::Button);

    const res::DialogTemplate* pt = res::FindDialog("LAGPT");
    ASSERT_NE(pt, nullptr);
    ExpectInside(*pt);
    ExpectControl(*pt, 211, Kind::Edit);
    ExpectControl(*pt, 212, Kind::Edit);
    ExpectControl(*pt, 52, Kind::Button);
    EXPECT_EQ(pt->Control(52)->text, "borrar");
    // Besides its dialog, the point editor needs the menu named LAGMENU to exist.
    EXPECT_NE(res::FindMenu("LAGMENU"), nullptr);
}

}  // namespace
}  // namespace zv
