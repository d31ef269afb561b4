/*
 * Runs one coroutine that takes a song from its own copy of the list, awaits the job on it and
 * repeats. The centre is asked for again before each song, so a moved centre redirects the pass.
 */
#include "select/list/melody_item_panel_async_processor.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

void MelodyItemPanelAsyncProcessor::Run(MelodyList melodies) {
  Abort();
  Start(ProcessOrderAsync(std::move(melodies)));
}

Task<> MelodyItemPanelAsyncProcessor::ProcessOrderAsync(MelodyList melodies) {
  while (const MelodyRecord target = TakeTarget(melodies)) {
    try {
      co_await _job.process(target);
    } catch (const std::exception&) {
      continue;  // The menu music stands in for its preview.
    }
  }
}

MelodyRecord MelodyItemPanelAsyncProcessor::TakeTarget(MelodyList& pending) const {
  const int count = static_cast<int>(pending.size());
  const int center = _job.centerIndex();
  for (int step = 0; step < count; ++step) {
    const int offset = step % 2 == 1 ? (step + 1) / 2 : -step / 2;  // 0, 1, -1, 2, -2…
    // With 5 songs and the centre at 0, offset -1 gives (-1 + 5) % 5 = 4. Completed songs are
    // moved out too, and so not asked about again.
    MelodyRecord melody = std::move(pending[((center + offset) % count + count) % count]);
    if (melody && !_job.isProcessCompleted(*melody)) return melody;
  }
  return nullptr;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
