/*
 * Builds the lock file's path from a runtime folder, a user id and a display, and then takes real
 * locks in a temporary folder. A lock is tried in the constructor, so its state can be read at
 * once, and it lasts as long as the object does.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "InstanceLockName.h"
#include "TempFolder.h"
#include "posix_instance_lock.h"

using zum::test::TempFolder;

namespace zum {
namespace {

// An empty or relative runtime folder gives /tmp with the user id in the name. The screen number
// is dropped, so ":0" and ":0.0" share one lock, and slashes in the display become underscores so
// that it cannot add folders to the path.
TEST(InstanceLockName, RuntimeFolderOrTmpWithTheUser) {
    const struct {
        const char* runtime;
        unsigned uid;
        const char* display;
        const char* path;
    } cases[] = {
        {"/run/user/1000", 1000, ":0", "/run/user/1000/ZumJoy-_0.lock"},
        {"/run/user/1000", 1000, ":0.0", "/run/user/1000/ZumJoy-_0.lock"},
        {"/run/user/1000", 1000, "unix:0.1", "/run/user/1000/ZumJoy-_0.lock"},
        {"/r", 5, "tv.local:10.0", "/r/ZumJoy-tv.local_10.lock"},
        {"", 1000, ":1", "/tmp/ZumJoy-1000-_1.lock"},
        {"relative", 7, ":1", "/tmp/ZumJoy-7-_1.lock"},
        {"/r", 0, "host/../x:0", "/r/ZumJoy-host_.._x_0.lock"},
        {"/r", 0, "", "/r/ZumJoy-_.lock"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(instanceLockPath(c.runtime, c.uid, c.display), c.path) << c.display;
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds) {
    TempFolder folder;
    const auto file = folder.path / "ZumJoy-_0.lock";
    {
        // The end of this block destroys both locks, which frees the file for `again`.
        InstanceLock first(file);
        ASSERT_EQ(first.state(), InstanceLock::State::Held) << first.error();
        InstanceLock second(file);
        EXPECT_EQ(second.state(), InstanceLock::State::HeldByAnother);
    }
    InstanceLock again(file);
    EXPECT_EQ(again.state(), InstanceLock::State::Held);
}

TEST(InstanceLock, NeverFollowsALinkAndSaysWhy) {
    TempFolder folder;
    // Reading this text back shows that nothing was written through the link.
    const auto target = folder.write("target", "keep");
    const auto link = folder.path / "lock";
    std::filesystem::create_symlink(target, link);
    InstanceLock lock(link);
    EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable);
    EXPECT_NE(lock.error().find("lock"), std::string::npos);
    EXPECT_EQ(folder.read("target"), "keep");

    InstanceLock missingFolder(folder.path / "no" / "such.lock");
    EXPECT_EQ(missingFolder.state(), InstanceLock::State::Unavailable);
}

}  // namespace
}  // namespace zum
