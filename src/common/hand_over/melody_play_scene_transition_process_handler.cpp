#include "common/hand_over/melody_play_scene_transition_process_handler.h"

#include "framework/dialog/dialog_handler.h"
#include "framework/input/input_layers.h"

namespace KELMO_APP::Scene::Common::MelodySelect {
namespace {

constexpr double VoiceSeconds = 2;
constexpr double TimeoutSeconds = 30;

/// Blocks the UI layer for as long as it lives, so that a scene that goes in mid-load leaves no block behind.
struct InputBlock {
  InputBlock() { CanvasGroupRegistersWatcher::Instance().SetInputActive(false, AttributeFlag::UI); }
  InputBlock(const InputBlock&) = delete;
  ~InputBlock() {
    if (auto* watcher = CanvasGroupRegistersWatcher::Find()) watcher->SetInputActive(true, AttributeFlag::UI);
  }
};

}  // namespace

auto MelodyPlaySceneTransitionProcessHandler::MelodyPlaySceneTransitionProcessAsync() -> Task<LoadedMelody> {
  {
    const InputBlock block;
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
