/*
 * Runs the registered budgets, prints each figure beside its limit and writes the figures to a
 * JSON report; the exit code tells whether all of those measured held. Budgets at namespace scope
 * add themselves to the list from their constructors, before the loop in `main` reads it. The
 * replaced `operator new` supplies the count that allocation budgets compare before and after
 * their work.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/budget.h"

namespace {

// One count per thread: it needs no lock, and what other threads allocate stays out of a
// measurement.
thread_local std::size_t allocations = 0;

// The list is built on first use, so a budget can register whichever source file's globals are
// initialised first.
std::vector<const bench::Budget*>& Budgets() {
  static std::vector<const bench::Budget*> budgets;
  return budgets;
}

}  // namespace

// The default array and nothrow forms end up here and are counted too; those for over-aligned
// types are not.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

Budget::Budget(std::string name, double limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure)) {
  // Keeps the address only, so a budget must stay where it was built until `main` is done.
  Budgets().push_back(this);
}

double TimeMs(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> samples(runs);
  std::ranges::generate(samples, [&] { return TimeMs(work); });
  return Percentile(std::move(samples), 0.5);
}

double MedianRatio(int pairs, const std::function<double()>& small, const std::function<double()>& large) {
  std::vector<double> ratios(pairs);
  for (int pair = 0; pair < pairs; ++pair) {
    const bool isSmallFirst = pair % 2 == 0;
    const double first = isSmallFirst ? small() : large();
    const double second = isSmallFirst ? large() : small();
    // Whichever ran first, the ratio is the large figure over the small one.
    ratios[pair] = isSmallFirst ? second / first : first / second;
  }
  return Percentile(std::move(ratios), 0.5);
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // The index is rounded down: 21 samples at 0.5 give index 10, the middle one, while 4 samples
  // give index 1, the lower of the middle two.
  return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

std::size_t AllocationCount() { return allocations; }

}  // namespace bench

/// Measures every budget, or those whose name contains the argument.
int main(int argc, char** argv) {
  const std::string filter = argc > 1 ? argv[1] : "";
  nlohmann::ordered_json report;
  bool held = true;
  for (const bench::Budget* budget : Budgets()) {
    if (budget->name.find(filter) == std::string::npos) continue;
    const double value = budget->measure();
    // A figure equal to its limit holds, which is what lets a limit of 0 be met.
    const bool within = value <= budget->limit;
    fmt::print("{:<30} {:>10.3f}   budget {:<6} {}\n", budget->name, value, budget->limit, within ? "ok" : "MISSED");
    report[budget->name] = {{"value", value}, {"budget", budget->limit}};
    held = held && within;
  }
  std::ofstream("build/bench.json") << report.dump(2) << '\n';
  return held ? EXIT_SUCCESS : EXIT_FAILURE;
}
