#pragma once
// Whether the graph windows draw their pictures antialiased: a choice of the
// user's, kept in a small file of its own beside the defaults files. The
// documents and the defaults files never hold it, so their bytes do not
// depend on it.
#include <string>

namespace zv {

inline constexpr const char* kSmoothDrawingFileName = "smooth.ini";

// The choice stored in `settingsDirectory` (a path ending in '/'); on when
// nothing readable is stored, as a new installation draws smoothly.
bool ReadSmoothDrawing(const std::string& settingsDirectory);

// Stores the choice; false when the file could not be written.
bool WriteSmoothDrawing(const std::string& settingsDirectory, bool on);

}  // namespace zv
