#pragma once
// What the platform tests share: the process's application object (created
// once, headless) and small helpers.
#include <string>

#include "platform/Application.h"

namespace zv::platform::test {

inline Application& App() { return EnsureApplication(); }

}  // namespace zv::platform::test
