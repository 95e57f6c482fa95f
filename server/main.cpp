#include "cli.h"

int main(int argc, char** argv) {
    return runServerCli(argc, argv);
}
