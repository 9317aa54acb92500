#pragma once
// Where the 3D view lives in a plot document: the observer, the scene box,
// the rotation step and the axis ends in block C, the counts and switches in
// blocks A and B (word 6 of block A: the axis names beside the ends). Reading repairs what a dialog would refuse.
#include "plot/DocumentState.h"
#include "plot3d/SceneView.h"

namespace zv {

// The first document version that keeps its stored box and view when opened.
inline constexpr int32_t kFirstVersionKeepingView = 12;

void SceneToDocument(const SceneView& view, DocumentState& doc);
// The stored view with its derived values recomputed; a stored box that is
// not a box keeps the one the window had.
void SceneFromDocument(const DocumentState& doc, SceneView& view);

}  // namespace zv
