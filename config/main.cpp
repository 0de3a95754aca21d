/*
 * Hands the arguments to runZumConf and returns its exit code.
 */
#include "zumconf_program.h"

int main(int argc, char** argv) {
    return zum::runZumConf(argc, argv);
}
