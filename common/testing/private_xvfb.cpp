/*
 * Replaces the running test program with a fresh start of itself under the ZUM_XVFB_RUN command,
 * unless it only lists its tests. The environment variable survives the exec and keeps the second
 * start from doing this again.
 */
#include "PrivateXvfb.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zum::test {

bool onlyListingTests(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) return true;
    return false;
}

void restartOnPrivateXvfb(int argc, char** argv) {
    if (onlyListingTests(argc, argv) || std::getenv("ZUM_ON_PRIVATE_XVFB")) return;
    setenv("ZUM_ON_PRIVATE_XVFB", "1", 1);
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) {
        std::perror("readlink /proc/self/exe");
        std::exit(1);
    }
    // readlink adds no terminator and returns the length, which cuts the string here.
    self.resize(static_cast<std::size_t>(n));
    std::vector<char*> args{const_cast<char*>(ZUM_XVFB_RUN), const_cast<char*>("--"), self.data()};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(ZUM_XVFB_RUN, args.data());
    std::perror(ZUM_XVFB_RUN);
    std::exit(1);
}

}  // namespace zum::test
