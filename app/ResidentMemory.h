#pragma once

namespace furrow {

// The resident memory of this process now, in MiB (Linux's /proc/self/statm); 0 where unknown.
double residentMegabytes();

}  // namespace furrow
