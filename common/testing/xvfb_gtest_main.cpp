// The main of GoogleTest programs that need an X server: each run on a private Xvfb.
#include <gtest/gtest.h>

#include "PrivateXvfb.h"

int main(int argc, char** argv) {
    zum::test::restartOnPrivateXvfb(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
