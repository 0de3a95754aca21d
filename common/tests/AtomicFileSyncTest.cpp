// What reaches the disk and in which order, seen by standing in for fsync and rename: the
// definitions below take the C library's place for the code linked into this program.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "TempFolder.h"

namespace {

std::vector<std::string> calls;

std::string pathOf(int fd) {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    calls.push_back("fsync " + pathOf(fd));
    return real<int(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    calls.push_back(std::string("rename ") + from + " -> " + to);
    return real<int(const char*, const char*)>("rename")(from, to);
}

namespace {

TEST(AtomicFileSyncTest, TheFileIsOnDiskBeforeTheRenameAndTheFolderAfterIt) {
    zum::test::TempFolder dir;
    const auto folder = std::filesystem::canonical(dir.path);
    const auto target = folder / "ZumTV.ini";
    dir.write("ZumTV.ini", "old");
    const auto tmp = zum::temporaryFileFor(target);
    calls.clear();
    ASSERT_TRUE(zum::writeFileAtomically(target, "new"));
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync " + tmp.string(),
                                               "rename " + tmp.string() + " -> " + target.string(),
                                               "fsync " + folder.string()}));
}

}  // namespace
