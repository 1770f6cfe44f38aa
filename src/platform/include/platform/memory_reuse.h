// How the process's allocator treats the memory a run frees. Called once, first thing in main.
#pragma once

namespace tovik {

// A run at the format's limit builds and frees tens of megabytes, step after step. By default
// the C library on Linux gives large blocks and the top of the heap back to the system as soon
// as they are freed, and the next step then pays a page fault for every page it touches again:
// a tenth of the processor time of such a run. Kept, they are reused. Elsewhere, nothing.
void keepFreedMemoryForReuse();

}  // namespace tovik
