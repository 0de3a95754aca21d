// The guard on a real X server: one holder per user and display, however the display is
// spelled, free again as soon as its holder goes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "x11_instance_guard.h"

namespace zum {
namespace {

TEST(X11InstanceGuard, OneHolderPerUserAndDisplay) {
    using State = X11InstanceGuard::State;
    const char* displayName = getenv("DISPLAY");  // ":N" on the test's private server
    ASSERT_NE(displayName, nullptr) << "DISPLAY is not set";
    const std::string display = displayName;
    const std::string otherSpelling = "unix" + display + ".0";

    auto first = std::make_unique<X11InstanceGuard>(1000, display.c_str());
    EXPECT_EQ(first->state(), State::Held);
    EXPECT_EQ(X11InstanceGuard(1000, display.c_str()).state(), State::HeldByAnother);
    EXPECT_EQ(X11InstanceGuard(1000, otherSpelling.c_str()).state(), State::HeldByAnother);
    EXPECT_EQ(X11InstanceGuard(1001, display.c_str()).state(), State::Held) << "another user";

    first.reset();
    EXPECT_EQ(X11InstanceGuard(1000, otherSpelling.c_str()).state(), State::Held);
}

}  // namespace
}  // namespace zum
