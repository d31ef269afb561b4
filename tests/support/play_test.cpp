/*
 * Takes a song from installation to a running chart: the song is installed unless it is cached
 * already, its loader is bound, its attributes are read through that loader, and both go to the
 * play scene.
 */
#include "tests/support/play_test.h"

#include "content/song/kelmo_cpk_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "play/core/kelmo_core_handler.h"

namespace KELMO_APP {

SceneParameters PlayTest::PlayParameters(const std::string& melodyId, MelodyDifficulty difficulty, int options) {
  if (!MelodyAttributeCache::Instance().IsCached(melodyId)) InstallSong(melodyId);
  const auto loader = std::make_shared<KelmoCPKLoader>(melodyId);
  driver.Await(loader->BindRequestAsync());
  const auto melody = std::make_shared<KelmoMelodyAttribute>(driver.Await(loader->LoadMelodyAttributeAsync()));
  return {loader, difficulty, melody, options};
}

void PlayTest::OpenPlay(const std::string& melodyId, MelodyDifficulty difficulty, int options) {
  Open(SceneCategory::MelodyPlay, PlayParameters(melodyId, difficulty, options));
  WaitChartRunning();
}

void PlayTest::WaitChartRunning() {
  const auto isRunning = [] {
    const auto* core = Scene::MelodyPlay::KelmoCoreHandler::Find();
    // The handler may be absent or inactive while the scene starts, and a negative time means that
    // the chart has yet to begin.
    return core && core->IsActive() && core->CurrentTime() >= 0;
  };
  driver.WaitUntil(isRunning, "the chart's start");
}

}  // namespace KELMO_APP
