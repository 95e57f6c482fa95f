#include "cli/commandline.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // SQLite opens and drops a small temporary table for every `IN` list of a statement. glibc
    // would give the freed top of the heap back to the system each time (a brk call) and ask
    // for it again on the next statement: keep a few megabytes instead. Setting the trim
    // threshold also stops glibc from raising its mmap threshold as it goes, so a long answer's
    // buffer would be a fresh mapping every time, its pages faulted in one by one: keep buffers
    // of up to 32 MB on the heap, whose pages are already there.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    return runServerCli(argc, argv);
}
