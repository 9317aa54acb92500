#pragma once
// A 2D document of 420 x 340 showing the sine (colour 24, the item named
// "seno") on the view [-4, 4] x [-3, 3]: what the command-line tests open,
// render and convert.
#include "plot/Document.h"
#include "plot/ParameterStore.h"

namespace zv::testsupport {

inline DocumentState SineDocument() {
    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    doc.window.placement = {0, 0, 420, 340, false};
    ParametersToDocument(MakeDefaultParameters(), doc);
    doc.c[CReal::HalfWidth] = 4;
    doc.c[CReal::XMin] = -4;
    doc.c[CReal::XMax] = 4;
    doc.c[CReal::YMin] = -3;
    doc.c[CReal::YMax] = 3;
    PlotItem sine = MakeDefaultItem(201);
    sine.texts[1] = "sin(x)";
    sine.colour = 24;
    sine.lower = -4;
    sine.upper = 4;
    doc.items.emplace_back(std::move(sine), "seno");
    return doc;
}

}  // namespace zv::testsupport
