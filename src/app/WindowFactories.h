#pragma once
// Tells the launcher how to make each window kind that exists so far; the
// frame enables the launch commands of exactly these kinds.
namespace zv {

class WindowLauncher;

void RegisterWindowKinds(WindowLauncher& launcher);
// Lets the 2D tools open a 3D window and add surfaces to it (done by
// RegisterWindowKinds too).
void RegisterSurfaceWindow();

}  // namespace zv
