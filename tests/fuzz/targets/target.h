#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One way in which bytes from outside reach the game. See docs/fuzzing.md.
class Target {
 public:
  virtual ~Target() = default;

  /// Sound inputs to start from, made from the built content and by the real code.
  virtual std::vector<std::string> Seeds() = 0;
  /// Reads the input and uses it as the game would. False when it is refused in the way that callers expect; any
  /// exception that gets out is a finding.
  virtual bool Run(std::string_view input) = 0;
};

struct TargetKind {
  std::string_view name;
  std::unique_ptr<Target> (*make)();
  bool hasFields = false;  ///< Its inputs are mostly JSON or forms, whose values are worth replacing whole.
};

std::span<const TargetKind> Targets();

std::unique_ptr<Target> MakeSaveTarget();
std::unique_ptr<Target> MakeAnswerTarget();
std::unique_ptr<Target> MakeArchiveTarget();
std::unique_ptr<Target> MakeCueSheetTarget();
std::unique_ptr<Target> MakeChartTarget();
std::unique_ptr<Target> MakeAnimationTarget();
std::unique_ptr<Target> MakeRequestTarget();
std::unique_ptr<Target> MakeHttpTarget();

}  // namespace fuzz
