// The Qt layer's tests share one application object on Qt's offscreen platform.
#include "QtTestMain.h"

int main(int argc, char** argv) {
    return zum::test::runQtTests(argc, argv, "offscreen");
}
