#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// A figure that the game must keep at or below a limit. Define one at namespace scope and `make bench` measures it.
struct Budget {
  Budget(std::string name, double limit, std::function<double()> measure);

  std::string name;
  double limit;
  std::function<double()> measure;
};

/// How long one call of `work` takes, in milliseconds.
double TimeMs(const std::function<void()>& work);

/// The median time of `runs` calls of `work`, in milliseconds.
double MedianMs(int runs, const std::function<void()>& work);

/// The sample below which the given fraction (0.99 for p99) of the samples lie.
double Percentile(std::vector<double> samples, double fraction);

/// How many times the calling thread has used `operator new` so far.
std::size_t AllocationCount();

}  // namespace bench
