#pragma once

#include <map>
#include <vector>

#include "server/fixed_data.h"

namespace server {

/// At a fork both stages are provisional: clearing one closes the other until their parent is cleared again.
enum class Opening { Closed = 0, Provisional = 1, Open = 2 };

struct StageState {
  Opening opening = Opening::Closed;
  bool isCleared = false;
};

/// One player's way through the stages of one difficulty, and the rules by which they open and close.
class StageProgress {
 public:
  /// A stage without a state is closed, unless it is the root.
  StageProgress(const StageTree& tree, std::map<int, StageState> states);

  const StageState& Of(int stageId) const { return _states.at(stageId); }
  bool IsPlayable(const Stage& stage) const { return Of(stage.id).opening != Opening::Closed; }
  /// Whether clearing the stage would change anything.
  bool IsWorthSkipping(const Stage& stage) const;
  bool IsAllCleared() const;
  /// The stages after this one that are open and not yet cleared.
  std::vector<int> WaitingAfter(const Stage& stage) const;

  /// Returns the stages that this opens.
  std::vector<int> Clear(const Stage& stage);

 private:
  std::vector<int> ClosedAfter(const Stage& stage) const;
  void CloseOtherBranches(const Stage& stage);

  const StageTree& _tree;
  std::map<int, StageState> _states;
};

}  // namespace server
