// ZumFE: the front end on the television.
#include "zumfe_program.h"

int main() {
    return zum::runZumFE();
}
