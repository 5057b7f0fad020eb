// Counts heap allocations in a benchmark program: linking this library replaces the global
// operator new, and Allocations() reads the running count.
//
//   const long long before = bench::Allocations();
//   Step();
//   state.counters["allocs"] = bench::Allocations() - before;
#pragma once

namespace bench {

long long Allocations();

}  // namespace bench
