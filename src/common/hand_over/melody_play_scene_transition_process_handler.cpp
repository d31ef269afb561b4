#include "common/hand_over/melody_play_scene_transition_process_handler.h"

#include "framework/dialog/dialog_handler.h"
#include "framework/input/input_lock.h"

namespace KELMO_APP::Scene::Common::MelodySelect {
namespace {

constexpr double VoiceSeconds = 2;
constexpr double TimeoutSeconds = 30;

}  // namespace

auto MelodyPlaySceneTransitionProcessHandler::MelodyPlaySceneTransitionProcessAsync() -> Task<LoadedMelody> {
  {
    const InputLock lock;
    co_await WhenAll(WaitSoundEffectAsync(), LoadCPKAsync());
  }
  if (!_loaded.record) DialogHandler::ShowOKDialog("システムエラーが発生しました。");
  co_return std::exchange(_loaded, {});
}

Task<> MelodyPlaySceneTransitionProcessHandler::WaitSoundEffectAsync() { co_await WaitSeconds(VoiceSeconds); }

Task<> MelodyPlaySceneTransitionProcessHandler::LoadCPKAsync() {
  try {
    const auto loader = std::make_shared<KelmoCPKLoader>(_melodyId);
    co_await loader->BindRequestAsync(TimeoutSeconds);
    KelmoMelodyAttribute record = co_await loader->LoadMelodyAttributeAsync(TimeoutSeconds);
    _loaded = {loader, std::make_shared<KelmoMelodyAttribute>(std::move(record))};
  } catch (const std::exception& error) {
    fmt::print(stderr, "loading the song [{}]: {}\n", _melodyId, error.what());
  }
}

}  // namespace KELMO_APP::Scene::Common::MelodySelect
