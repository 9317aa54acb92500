// Linked into every test program: the whole run gets a home of its own, so a
// test that forgets to set up its settings still never touches the user's.
#include <gtest/gtest.h>

#include <memory>

#include "support/ScopedHome.h"

namespace {

class ProcessHome : public ::testing::Environment {
public:
    void SetUp() override { home_ = std::make_unique<zv::testsupport::ScopedHome>("zv-test-home"); }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<zv::testsupport::ScopedHome> home_;
};

[[maybe_unused]] ::testing::Environment* const kProcessHome = ::testing::AddGlobalTestEnvironment(new ProcessHome);

}  // namespace
