#pragma once
// What painters need to turn the program's own pen and font records into the
// platform's: one header, so that painters never include a window layer.
#include "layers/FontRoles.h"
#include "layers/Pen.h"
#include "platform/DC.h"

namespace zv {

// Puts a described pen into a device context (the one way items get their pens).
void SelectPen(platform::DC& dc, const PenDescription& pen);

// The conversions between the stored font record and the platform's.
platform::LogFont ToPlatformFont(const LogFont& record);
LogFont FromPlatformFont(const platform::LogFont& font);

}  // namespace zv
