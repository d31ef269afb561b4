#include "tests/fuzz/targets/target.h"

namespace fuzz {

std::span<const TargetKind> Targets() {
  static constexpr TargetKind Kinds[] = {
      {"save", MakeSaveTarget, true},       {"answer", MakeAnswerTarget, true}, {"archive", MakeArchiveTarget},
      {"cue_sheet", MakeCueSheetTarget},    {"chart", MakeChartTarget},         {"animation", MakeAnimationTarget},
      {"request", MakeRequestTarget, true}, {"http", MakeHttpTarget},
  };
  return Kinds;
}

}  // namespace fuzz
