/*
 * Brings an event's stage map to life and answers its buttons. Materialize fetches the event and
 * the player's progress, settles which difficulty is stored, loads the pictures and only then
 * fills the components. The stored difficulty is the shared state: SelectDifficulty reads it back
 * whenever the tree, the chooser or the clear display needs it, so it has to be stored before they
 * are refreshed. MoveTarget runs from OnStart and matters only when stages have just been opened.
 */
#include "events/map/binary_tree_melody_select_scene_material.h"

#include "data/event/event_texture_cache.h"
#include "data/save/side_files.h"
#include "events/map/event_melody_lock_dialog.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {
namespace {

using Material = BinaryTreeMelodySelectSceneMaterial;

/// Whether the map can be drawn: the difficulties count from 0, each has stages, and no link had to be dropped for
/// naming no stage or leading in a circle.
bool IsWellFormed(const CollaboEventData& event, const GetEventDataEntry& entry) {
  // Ids equal to their index let DifficultyChange hand an index to the same calls that Initialize
  // gives a stored id.
  for (int id = 0; id < std::ssize(event.Musics); ++id) {
    const CollaboEventData::DifficultyMusic& tree = event.Musics[id];
    if (tree.DifficultyId != id || tree.Musics.empty()) return false;
    for (const auto& sent : entry.difficulty.at(id).music) {
      // If the server sent {2, 9} and no stage 9 exists, the built stage holds only {2}, and the
      // mismatch rejects the event.
      if (tree.GetStage(sent.stage_id)->NextStages != sent.next) return false;
    }
  }
  return !event.Musics.empty();
}

std::vector<int> ClearedDifficulties(const std::string& eventId) {
  std::vector<int> cleared;
  for (const auto& difficulty : PlayerStatusOf(eventId).Difficulties) {
    if (difficulty.IsClear) cleared.push_back(difficulty.DifficultyId);
  }
  return cleared;
}

}  // namespace

Task<> Material::Materialize() {
  _id = GetParameter<std::string>();
  const auto status = co_await CreateEventData();
  // The player has already been shown an error or sent elsewhere, so there is nothing left to
  // build.
  if (!status) co_return;

  co_await _description->Initialize(_id, _eventData->TutorialUrl, _eventData->TutorialNumber);
  SetUserInformation(*status);
  const int difficulty = GetParameter(NoDifficulty);
  ChooseFirstDifficulty(difficulty);
  // Initialize takes the background textures from the cache, so the pictures have to be loaded
  // before it.
  if (!co_await LoadPictures(_eventData->UpdateTime)) co_return;

  co_await Initialize();
  // The tutorial opens by itself only for a player who arrives with a chosen difficulty.
  if (difficulty >= 0) _description->Show();
}

Task<> Material::Cleanup() {
  _soundPlayer->Stop();
  co_return;
}

Task<std::optional<GetEventPlayerStatusEntry>> Material::CreateEventData() {
  EventCacheData& cache = EventCacheData::Instance();
  // The definition is requested only when the cache calls for it; a null one means that the cached
  // event is used. Both requests are ordered before Connecting, so one wait covers them.
  const auto definition = cache.IsUpdate(_id) ? Order(GetEventDataRequest(_id)) : nullptr;
  const auto status = Order(GetEventPlayerStatusRequest(_id));
  co_await NetworkConnecter::Instance().Connecting();
  if (!*status || (definition && !*definition)) {
    co_await LeaveWithoutEvent();
    co_return std::nullopt;
  }

  if (definition) {
    const auto event = std::make_shared<CollaboEventData>(_id, **definition, (*status)->difficulty);
    // Checked before cache.Add, so that a malformed event is not kept for the next visit.
    if (!IsWellFormed(*event, **definition)) {
      co_await ShowErrorDialog(KelmoEventCommonConstant::EventNetworkError);
      co_return std::nullopt;
    }
    cache.Add(event);
  }
  _eventData = cache.EventData();
  // Needed on both paths, since a cached event would otherwise keep the progress of an earlier
  // visit.
  _eventData->SetMelodyStatus((*status)->difficulty);

  if (IsEventPeriod(_eventData->DateTime)) {
    co_await ShowErrorDialog(KelmoEventCommonConstant::EventPeriod);
    co_return std::nullopt;
  }
  co_return *status;
}

Task<> Material::LeaveWithoutEvent() {
  if (_isPeriod) {
    co_await ShowErrorDialog(KelmoEventCommonConstant::EventPeriod);
  } else if (NetworkConnecter::CanOfflineProcess()) {
    // This runs inside Materialize, hence the transition meant for a scene that is still being
    // built.
    RootManager::Instance().SceneTransitionWhileMaterializing(SceneCategory::MelodySelectV6);
  } else {
    co_await ShowErrorDialog(KelmoEventCommonConstant::EventNetworkError);
  }
}

int Material::SelectDifficulty() const { return UserEventInformation::Property().GetEventDifficulty(_id); }

// A negative index keeps a stored difficulty that still has stages. Otherwise -1 is clamped to the
// first difficulty, and its root becomes the target stage.
void Material::ChooseFirstDifficulty(int index) {
  // A stored difficulty that the event no longer has is chosen afresh.
  if (index < 0 && !SelectEventMusicData().empty()) return;
  StoreDifficulty(index);
  StoreTargetStage(_id, SelectEventMusicData().front()->StageId);
}

// Turns an index into an id and saves it. With three difficulties, 5 becomes 2 and -1 becomes 0.
// There must be at least one, or the upper bound of the clamp would fall below the lower.
void Material::StoreDifficulty(int index) {
  const std::vector<int> ids = _eventData->GetDifficulties();
  UserEventInformation::Property().SetEventDifficulty(_id, ids.at(std::clamp<int>(index, 0, ids.size() - 1)));
  SaveEventData::Instance().Save();
}

Task<> Material::Initialize() {
  co_await _eventClearShare->Initialize(_id, ClearedDifficulties(_id), SelectDifficulty(), GetParameter(false));
  _melodyDownloader->Initialize(_id, _eventData->DateTime);
  co_await CreateTree();

  using enum EventTextureCache::TextureType;
  const EventTextureCache& pictures = EventTextureCache::Instance();
  _backgroundHandler->CreateBackground(pictures.GetTexture(_id, Background), pictures.GetTexture(_id, Front));
  _eventDifficultySelect->SetEventId(_id);
  _eventDifficultySelect->SetDifficultyCount(static_cast<int>(_eventData->Musics.size()));
  _eventDifficultySelect->SetDifficulty(SelectDifficulty());
  _showAd->Initialize(_id, _eventData->AdPoint, _eventData->SpecialAdPoint, _eventData->BonusAdPoint);
  _pointText->Watch(_id);
  _soundPlayer->PlayDefaultBGM();
}

// Not a coroutine itself: CreateItem takes its arguments by value, so its task owns them after
// this returns.
Task<> Material::CreateTree() {
  return _itemHandler->CreateItem(_id, SelectEventMusicData(),
                                  _eventData->Layout == CollaboEventData::LayoutType::Simple);
}

Task<> Material::MoveTarget() {
  const auto opened = GetParameter<std::vector<int>>();
  if (opened.empty()) co_return;
  co_await NextFrame();
  // Centres the stored stage without opening it, as false rules out a repeat.
  _itemHandler->SelectTarget(UserEventInformation::Property().GetEventSelectStage(_id), false);

  std::vector<std::string> names;
  for (const Stage& stage : SelectEventMusicData()) {
    // Opened stages of other difficulties are left out, because only the current tree is searched.
    if (std::ranges::count(opened, stage->StageId) > 0) names.push_back(stage->StageName);
  }
  NoticeDialogDriver::Instance().Show(
      Dialog::EventMelodyLockParameter("新ステージ開放", "以下のステージが開放されました！", std::move(names)),
      Dialog::EventMelodyLockDialog::Build);
}

void Material::OnApplicationPause(bool paused) {
  // Acts on the return to the app, and not before the event has loaded. A visible error dialog is
  // left alone rather than covered by a second one.
  if (paused || !_eventData || !IsEventPeriod(_eventData->DateTime)) return;
  if (!ErrorDialogDriver::Instance().IsEnabled()) ShowEventPeriodDialog();
}

void Material::OnSelectDifficulty(int index) {
  // Stored first, because CreateTree reads the difficulty back through SelectDifficulty.
  StoreDifficulty(index);
  _eventDifficultySelect->Close();
  Start(_blackout->StartBlackout(DifficultyChange(index)));
}

Task<> Material::DifficultyChange(int index) {
  co_await CreateTree();
  _eventClearShare->ChangeDifficulty(index);
  _eventDifficultySelect->SetDifficulty(index);
  co_await NextFrame();
  // CreateItem changes the depth but not the sizes. On entry ShowFirstView sets them; here they
  // must be updated before Reset shows the whole tree.
  _itemHandler->UpdateContentsSize();
  _itemHandler->Reset();
}

void Material::OnClickClose() {
  SoundPlayer::PlayCancel();
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
}

void Material::OnClickEventPrize() {
  SoundPlayer::PlayOK();
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::PointPrizeExchange, {_id});
}

void Material::OnClickAllStageClear() {
  SoundPlayer::PlayOK();
  _eventClearShare->ShowEventClearTexture(SelectDifficulty());
}

void Material::OnClickHelp() {
  SoundPlayer::PlayOK();
  _description->Show();
}

void Material::OnClickGlobalMenu() { SoundPlayer::PlayOK(); }

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
