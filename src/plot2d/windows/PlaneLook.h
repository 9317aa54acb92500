#pragma once
// What a new 2D window looks like before its defaults file is read: its
// document filter, help topics, axes with the rectangular grid and the
// colours of its roles. The 2D window and the dependent window share it.
namespace zv {

class TPlotCWin;

void GivePlaneLook(TPlotCWin& window);

}  // namespace zv
