/*
 * Tells the root manager how to make a controller for each scene, and the resource system how to
 * build the scene's material. The two halves meet in the scene's name: a controller is given the
 * name as its path, and the material is registered under the resource path derived from the same
 * name. A scene therefore needs both its number in SceneCategory and a row in the table. The play
 * scene departs from the pattern twice, with a controller of its own and a second material for
 * 4x3.
 */
#include "app/wiring.h"
#include "events/map/binary_tree_melody_select_scene_material.h"
#include "events/result/event_result_scene_material.h"
#include "framework/scene/root_manager.h"
#include "hub/data_handling/data_handling_scene_material.h"
#include "hub/description/game_description_scene_material.h"
#include "hub/exchange/point_prize_exchange_scene_material.h"
#include "hub/my_page/my_page_scene_material.h"
#include "hub/options/game_option_scene_material.h"
#include "hub/play_settings/melody_play_setting_scene_material.h"
#include "hub/ranking/ranking_scene_material.h"
#include "play/calibration/timing_setting_scene_material.h"
#include "play/result/melody_play_result_scene_material.h"
#include "play/scene/melody_play_scene_material.h"
#include "select/scene/melody_select_scene_material.h"
#include "select/stamp_list/stamp_melody_list_scene_material.h"
#include "startup/announcement/announcement_scene_material.h"
#include "startup/launch/start_up_scene_material.h"
#include "startup/launch/subscription_ad_scene_material.h"
#include "startup/make_user/make_user_scene_material.h"
#include "startup/title/title_scene_material.h"

namespace KELMO_APP::Wiring {
namespace {

using namespace KELMO_APP::Scene;

// Pairs a scene with the function that builds its material. Making the table builds no material,
// since it refers to the functions without calling them.
struct SceneRow {
  SceneCategory scene;
  Template<Component> material;
};

/// A scene's material is the resource "Scene/" followed by the scene's name.
std::vector<SceneRow> Scenes() {
  return {
      {SceneCategory::StartUp, StartUp::StartUpSceneMaterial::Build},
      {SceneCategory::SubscriptionAd, SubscriptionAd::SubscriptionAdSceneMaterial::Build},
      {SceneCategory::Title, Title::TitleSceneMaterial::Build},
      {SceneCategory::MakeUser, MakeUser::MakeUserSceneMaterial::Build},
      {SceneCategory::Announcement, Announcement::AnnouncementSceneMaterial::Build},
      {SceneCategory::MelodySelectV6, MelodySelectV6::MelodySelectV6SceneMaterial::Build},
      {SceneCategory::StampMelodyListV6, StampMelodyListV6::StampMelodyListV6SceneMaterial::Build},
      {SceneCategory::MelodyPlay, MelodyPlay::MelodyPlaySceneMaterial::Build},
      {SceneCategory::MelodyPlayResult, MelodyPlayResult::MelodyPlayResultSceneMaterial::Build},
      {SceneCategory::TimingSetting, TimingSetting::TimingSettingSceneMaterial::Build},
      {SceneCategory::MyPage, MyPage::MyPageSceneMaterial::Build},
      {SceneCategory::GameOptionV6, GameOptionV6::GameOptionV6SceneMaterial::Build},
      {SceneCategory::MelodyPlaySettingV6, MelodyPlaySettingV6::MelodyPlaySettingV6SceneMaterial::Build},
      {SceneCategory::GameDescriptionV6, GameDescriptionV6::GameDescriptionV6SceneMaterial::Build},
      {SceneCategory::DataHandling, DataHandling::DataHandlingSceneMaterial::Build},
      {SceneCategory::Ranking, Ranking::RankingSceneMaterial::Build},
      {SceneCategory::PointPrizeExchange, PointPrizeExchange::PointPrizeExchangeSceneMaterial::Build},
      {SceneCategory::BinaryTreeMelodySelect, BinaryTreeMelodySelect::BinaryTreeMelodySelectSceneMaterial::Build},
      {SceneCategory::EventResult, EventResult::EventResultSceneMaterial::Build},
  };
}

}  // namespace

void RegisterScenes() {
  // Every number from 1 up to, but not including, SceneEnd is taken as a scene, so the enum has to
  // stay without gaps, and a scene added before SceneEnd gets its controller with no change here.
  for (int number = 1; number < static_cast<int>(SceneCategory::SceneEnd); ++number) {
    const auto scene = static_cast<SceneCategory>(number);
    // The scene is captured by value, so the builder stays valid after this turn of the loop.
    RootManager::Instance().AddScene(scene, [scene](Node& node) -> SceneControllerBase& {
      const std::string path(ToString(scene));
      if (scene == SceneCategory::MelodyPlay) return node.Add<MelodyPlay::MelodyPlaySceneController>(scene, path);
      return node.Add<SceneControllerBase>(scene, path);
    });
  }
  for (const SceneRow& row : Scenes()) {
    Resources::Register(SceneControllerBase::ResourcePathOf(ToString(row.scene)), row.material);
  }
  // The table derives its paths from scene names, so this second layout of one scene is registered
  // by hand, under the path constant of the play scene's controller.
  Resources::Register(SceneControllerBase::ResourcePathOf(MelodyPlay::MelodyPlaySceneController::MaterialPath4x3),
                      MelodyPlay::MelodyPlaySceneMaterial::Build4x3);
}

}  // namespace KELMO_APP::Wiring
