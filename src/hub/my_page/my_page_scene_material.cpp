/*
 * Runs the hub scene from entry to exit: it obtains the list of won prizes, builds the rows'
 * shared records, connects the character, panels and prize handler, and saves changed equipment on
 * the way out. BuildLists fills one list with everything won and another with what is on the
 * device, both pointing to the same records. Prizes received later join the second list through
 * AddOwnedPrize, and OpenChoice filters that list by kind for the panel.
 */
#include "hub/my_page/my_page_scene_material.h"

#include "content/prize/prize_cache.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Scene::MyPage {
namespace {

/// The cached list of won prizes, by the sort numbers in the player record or else by its own.
std::vector<PrizeList> SortedPrizeList() {
  std::map<int, int> numbers;
  // emplace keeps the first number for a pid, so the player record wins. With sort number 3 here
  // and 9 in the cached list, the prize sorts by 3.
  for (const PrizeList& item : UserInformation::Property().GetPrizeItems()) numbers.emplace(item.pid, item.sort_no);
  const auto cached = SaveCacheData::GetPrizeList().Prizes();
  std::vector<PrizeList> list(cached.begin(), cached.end());
  // This also gives every listed pid an entry, without which at() in the sort would throw.
  for (const PrizeList& prize : list) numbers.emplace(prize.pid, prize.sort_no);
  std::ranges::stable_sort(list, {}, [&](const PrizeList& prize) { return numbers.at(prize.pid); });
  return list;
}

Task<> LeaveForWantOfList() {
  const std::string message =
      fmt::format("{}\n\n{}", OfflineMessageLibrary::CouldNotGetPrizeList, OfflineMessageLibrary::ConnectError);
  const auto leave = [] { RootManager::Instance().SceneTransitionWhileMaterializing(SceneCategory::MelodySelectV6); };
  return DialogHandler::ShowOKErrorDialog(message, leave).DisplayWait();
}

}  // namespace

SaveUpdateChecker::Snapshot SaveUpdateChecker::Take() {
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  // The same function makes the snapshot on entry and the one compared with it, so a setting added
  // here is covered on both sides.
  return {setting._costumeId, UserInformation::Property()._themeId, setting._kelmoSkinId};
}

Task<> MyPageSceneMaterial::Materialize() {
  _getPrize->SetActive(!AbsoluteTimer::IsEnd());
  co_await Common::OwnedPrizes::LoadAndUnequipMissing();

  const bool isAnswered = co_await Common::OwnedPrizes::ConnectGetAllPrizeListAsync(OfflineStatus::Permission);
  // After the service's end no list will ever come, so there is no point in sending the player away to try again.
  const bool isOffline = !isAnswered && !AbsoluteTimer::IsEnd();
  // A cached list is enough to go on offline. Leaving here skips the lists and the subscriptions
  // below.
  if (isOffline && SaveCacheData::GetPrizeList().Prizes().empty()) co_return co_await LeaveForWantOfList();
  BuildLists();

  // The subscription precedes Initialize so that the entry costume also decides whether the timer
  // button shows.
  _performanceCharacterHandler->ChangeCharacterObservable().Subscribe(
      *this, [this](const std::optional<CostumeBonusData>& bonus) { _setTimer->SetActive(bonus && bonus->isAlarm); });
  _performanceCharacterHandler->Initialize(UserInformation::MelodyPlaySettingProperty()._costumeId);
  co_await NextFrame();
  co_await _backgroundHandler->Initialize();

  _prizeHandler->OnDownload().Subscribe(*this, [this](const Prize::PrizeRef& prize) { AddOwnedPrize(prize); });
  // However a panel closes, the title returns to that of the hub.
  for (const auto& panel : Panels()) panel->SetOnClose([this] { SetTitle(TitleKind::MyPage); });
  SetTitle(TitleKind::MyPage);
}

Task<> MyPageSceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  _alarmWindow->Silence();
  _saveUpdateChecker.SaveIfUpdated();
  co_return;
}

void MyPageSceneMaterial::OnStart() { SoundPlayer::PlayMenuBGM(); }

void MyPageSceneMaterial::BuildLists() {
  for (const PrizeList& won : SortedPrizeList()) {
    const std::string id = std::to_string(won.pid);
    const auto prize = std::make_shared<Prize::PrizeData>(id, won.prize_title, PrizeType(won.ptype),
                                                          PrizeCache::Instance().HasPrize(id));
    _getPrizes.push_back(prize);
    // Both lists hold the same pointer, not two copies.
    if (prize->IsDownload) _prizes.push_back(prize);
  }
}

void MyPageSceneMaterial::AddOwnedPrize(const Prize::PrizeRef& prize) {
  // This compares pointers, so receiving the same record twice adds no second row.
  if (std::ranges::count(_prizes, prize) > 0) return;
  _prizes.push_back(prize);
  std::ranges::stable_sort(_prizes, {}, [](const auto& owned) { return PrizeCache::Instance().GetSortNo(owned->Id); });
}

void MyPageSceneMaterial::SetTitle(TitleKind kind) {
  constexpr float narrowed = 0.8f;
  // The enumerator is the index, so TitleHash must keep the order of TitleKind.
  _title->SetMessage(TitleHash.at(static_cast<std::size_t>(kind)));
  _title->GetNode().SetScale({kind == TitleKind::TimerSetTime ? narrowed : 1, 1});
}

void MyPageSceneMaterial::OpenChoice(TitleKind title, PrizeType type, std::string defaultTitle) {
  SoundPlayer::PlayOK();
  SetTitle(title);
  // The default entry has an empty id, which is what gets stored as equipped when it is chosen. It
  // counts as downloaded because there is nothing to fetch.
  Prize::Prizes choices{std::make_shared<Prize::PrizeData>("", std::move(defaultTitle), type, true)};
  std::ranges::copy_if(_prizes, std::back_inserter(choices), [type](const auto& prize) { return prize->Type == type; });
  _prizePanel->OpenSelect(type, choices);
}

void MyPageSceneMaterial::OnClickGetPrize() {
  SoundPlayer::PlayOK();
  SetTitle(TitleKind::PrizesWon);
  _prizePanel->OpenGet(_getPrizes);
}

void MyPageSceneMaterial::OnClickSetTimer() {
  SoundPlayer::PlayOK();
  SetTitle(TitleKind::TimerSetTime);
  _setTimerPanel->Open();
}

void MyPageSceneMaterial::OnClose() {
  SoundPlayer::PlayCancel();
  for (const auto& panel : Panels()) {
    // One press closes one panel and stays in the hub. The scene is left only when no panel is
    // open.
    if (panel->IsOpen()) return panel->Close();
  }
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
}

}  // namespace KELMO_APP::Scene::MyPage
