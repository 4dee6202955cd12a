/*
 * Turns the second field of statm, a count of pages, into MiB.
 */
#include "app/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace furrow {

double residentMegabytes() {
    long pages = 0, resident = 0;
    // If the file cannot be opened, both counts stay 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace furrow
