#pragma once
// The controls of the grid and view dialogs bound to their values.
#include "dialogs/DialogBinding.h"
#include "layers/GridDialog.h"
#include "layers/ViewModel.h"

namespace zv {

// "SETGRID": edits 211..218 as typed, the axes kind radios 251..254, labels
// on the axes or the frame 255/256, check boxes 271..286.
const BindingTable<GridDialogValues>& GridDialogBinding();

// The view dialog: radios 251 "centro" / 252 "esquinas", corners in
// 211..214, centre and width in 215..217; only the chosen mode's fields are read.
const BindingTable<ViewDialogFields>& ViewDialogBinding();

}  // namespace zv
