#pragma once

#include "select/namespaces.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// Reads the details of a list's songs in the background, one at a time, always the one nearest to the centre next.
class MelodyItemPanelAsyncProcessor : public Object {
 public:
  struct Job {
    std::function<int()> centerIndex;
    std::function<bool(const KelmoMelodyAttribute&)> isProcessCompleted;
    std::function<Task<>(MelodyRecord)> process;
  };

  explicit MelodyItemPanelAsyncProcessor(Job job) : _job(std::move(job)) {}

  /// Replaces the pass that is running. Each song is tried once; a failure leaves it unread.
  void Run(MelodyList melodies);
  void Abort() { StopActivities(); }

 private:
  Task<> ProcessOrderAsync(MelodyList melodies);
  /// Takes the nearest song that still needs reading out of `pending`, leaving null in its place. Null when none does.
  MelodyRecord TakeTarget(MelodyList& pending) const;

  Job _job;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
