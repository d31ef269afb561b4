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

/// The median of `pairs` ratios of a `large` case's figure to a `small` case's. The two of a pair are measured back to
/// back, the first of them in turns, so that both meet the same load of the machine however it changes over a run.
double MedianRatio(int pairs, const std::function<double()>& small, const std::function<double()>& large);

/// The sample below which the given fraction (0.99 for p99) of the samples lie.
double Percentile(std::vector<double> samples, double fraction);

/// How many times the calling thread has used `operator new` so far.
std::size_t AllocationCount();

}  // namespace bench
