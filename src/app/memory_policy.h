#pragma once

// How the program's heap hands memory back to the system.
namespace MemoryPolicy {

// Keeps memory the program frees for its next use instead of returning it to the system at once.
// The tip lists of 30,000 tips (several megabytes) are freed and made again at every re-read, the
// texts on a second thread at start-up; memory returned in between has to be faulted in again
// page by page. The values are those glibc's own adaptive thresholds end at (32 MiB for mapping
// a block of its own, twice that kept free at the top); here they hold from the start and for
// every thread's heap.
void apply();

} // namespace MemoryPolicy
