// ZumFE: the front end on the television.
#include "zumfe_program.h"

int main(int argc, char** argv) {
    return zum::runZumFE(argc, argv);
}
