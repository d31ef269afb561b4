/*
 * Applies the rules by which the stages of a tree open, close and count as cleared. The
 * constructor gives every stage a state, and the other methods rely on that, since Of throws for
 * an unknown id. Clear is the one public method that changes states; the rest derive their answers
 * from them.
 */
#include "server/endpoints/stage_progress.h"

#include <algorithm>

namespace server {

// States passed in are kept and missing ones start closed. The tree must not be empty and must
// outlive this object, which holds a reference to it.
StageProgress::StageProgress(const StageTree& tree, std::map<int, StageState> states)
    : _tree(tree), _states(std::move(states)) {
  for (const Stage& stage : tree) _states.try_emplace(stage.id);
  _states[tree.front().id].opening = Opening::Open;
}

bool StageProgress::IsWorthSkipping(const Stage& stage) const {
  return !Of(stage.id).isCleared || !ClosedAfter(stage).empty();
}

bool StageProgress::IsAllCleared() const {
  return std::ranges::all_of(_tree, [this](const Stage& stage) { return Of(stage.id).isCleared; });
}

std::vector<int> StageProgress::WaitingAfter(const Stage& stage) const {
  std::vector<int> waiting = stage.next;
  std::erase_if(waiting, [this](int id) { return Of(id).opening == Opening::Closed || Of(id).isCleared; });
  return waiting;
}

std::vector<int> StageProgress::ClosedAfter(const Stage& stage) const {
  std::vector<int> closed = stage.next;
  std::erase_if(closed, [this](int id) { return Of(id).opening != Opening::Closed; });
  return closed;
}

std::vector<int> StageProgress::Clear(const Stage& stage) {
  // This must come before the stage's own state is set: it closes all provisional children of the
  // parent, this stage included, and the next line reopens it. With 1 leading to 2 and 3, clearing
  // 2 leaves 2 open and 3 closed.
  if (Of(stage.id).opening == Opening::Provisional) CloseOtherBranches(stage);
  _states[stage.id] = {Opening::Open, true};

  std::vector<int> opened = ClosedAfter(stage);
  // Two stages opened together are a fork and stay provisional. Clearing 1 again finds just 3
  // closed, so 3 opens for good.
  for (const int id : opened) _states[id].opening = opened.size() > 1 ? Opening::Provisional : Opening::Open;
  return opened;
}

void StageProgress::CloseOtherBranches(const Stage& stage) {
  for (const Stage& parent : _tree) {
    if (std::ranges::count(parent.next, stage.id) == 0) continue;
    for (const int id : parent.next) {
      if (Of(id).opening == Opening::Provisional) _states[id].opening = Opening::Closed;
    }
  }
}

}  // namespace server
