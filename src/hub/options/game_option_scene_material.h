#pragma once

#include "common/background/background_handler.h"
#include "framework/scene/scene_base.h"
#include "hub/options/game_option_box.h"

namespace KELMO_APP::Scene::GameOptionV6 {

/// The general settings. Its one optional parameter is the list's scroll position, as a float.
class GameOptionV6SceneMaterial : public SceneMaterialBase {
 public:
  static GameOptionV6SceneMaterial& Build(Node& node);

  Task<> Materialize() override {
    SoundPlayer::PlayMenuBGM();
    _box->Initialize(GetParameter(0.f));
    co_await _background->Initialize();
  }
  Task<> Cleanup() override {
    SoundPlayer::StopMenuBGM();
    co_return;
  }

 private:
  Ref<BackgroundHandler> _background;
  Ref<GameOptionBox> _box;
};

}  // namespace KELMO_APP::Scene::GameOptionV6
