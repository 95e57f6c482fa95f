#include "cli.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // SQLite opens and drops a small temporary table for every `IN` list of a statement. glibc
    // would give the freed top of the heap back to the system each time (a brk call) and ask
    // for it again on the next statement: keep a few megabytes instead.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    return runServerCli(argc, argv);
}
