// The main of the Qt test programs (zum_add_test_program's QT): the cases share one
// application object, on Qt's offscreen platform, or with XVFB on Qt's X platform on a
// private Xvfb of their own.
#include <gtest/gtest.h>

#include <QApplication>

#include "PrivateXvfb.h"

int main(int argc, char** argv) {
#ifdef ZUM_QT_ON_PRIVATE_XVFB
    zum::test::restartOnPrivateXvfb(argc, argv);
#endif
    // Listing the tests needs no platform (and the X one no server).
    if (zum::test::onlyListingTests(argc, argv)) {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }
    qputenv("QT_QPA_PLATFORM", ZUM_QT_PLATFORM);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
