#pragma once
// The main() of a Qt window test program; link zum_private_xvfb and Qt6::Widgets with it.
#include <gtest/gtest.h>

#include <QApplication>

#include "PrivateXvfb.h"

namespace zum::test {

// Runs the tests of a program with one application object on the given Qt platform.
inline int runQtTests(int argc, char** argv, const char* platform) {
    // Listing the tests needs no platform (and the X one no server).
    if (onlyListingTests(argc, argv)) {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace zum::test
