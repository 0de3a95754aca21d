// The main of test programs that need an X server. Each run (one test case, when ctest runs
// the discovered cases) starts itself again under the project's wrapper on a private Xvfb,
// so cases never share a server and the build can list them like any other test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool onlyListing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!onlyListing(argc, argv) && !std::getenv("ZUM_ON_PRIVATE_XVFB")) {
        setenv("ZUM_ON_PRIVATE_XVFB", "1", 1);
        std::string self(4096, '\0');
        const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
        if (n <= 0) {
            std::perror("readlink /proc/self/exe");
            return 1;
        }
        self.resize(static_cast<std::size_t>(n));
        std::vector<char*> args{const_cast<char*>(ZUM_XVFB_RUN), const_cast<char*>("--"),
                                self.data()};
        for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(ZUM_XVFB_RUN, args.data());
        std::perror(ZUM_XVFB_RUN);
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
