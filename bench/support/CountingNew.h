#pragma once

namespace benchsupport {

// Heap allocations so far: linking bench_counting_new replaces the program's operator new with
// one that counts.
long long HeapAllocations();

} // namespace benchsupport
