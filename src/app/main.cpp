// Strumvalen Guitar - the program.
#include "app/MainClass.h"

int main(int argc, char** argv) {
    return MainClass::main(argc, argv);
}
