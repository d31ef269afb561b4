/*
 * Loads an event's prizes and the player's points, then lets the player exchange one prize at a
 * time. A tap leads through a question to GetPrize, which runs the download. OnExchanged is called
 * in the middle of that, as soon as the server has agreed, and brings the entry, the cards and the
 * stored points up to date. Dialogs that follow read those stored points. If the first requests
 * fail, Leave ends the visit instead.
 */
#include "hub/exchange/point_prize_exchange_scene_material.h"

#include "common/dialogs/event_dialogs.h"
#include "common/prize/prize_kind.h"
#include "data/event/event_texture_cache.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"

namespace KELMO_APP::Scene::PointPrizeExchange {
namespace {

using namespace KELMO_APP::Common::Dialog::Event;
using Common::PrizeKind;

constexpr const char* DialogTitle = "景品交換";

void ShowPointDialog(const EventPointParameter& parameter) {
  NoticeDialogDriver::Instance().Show(parameter, EventPointDialog::Build);
}

}  // namespace

Task<> PointPrizeExchangeSceneMaterial::Materialize() {
  SoundPlayer::PlayMenuBGM();
  _id = GetParameter<std::string>();

  EventPrizeCacheData& cache = EventPrizeCacheData::Instance();
  const bool needsList = cache.IsUpdate(_id);
  // Starts as a pointer to an empty optional, so that the tests of *list below also work when the
  // cached list is used and nothing is ordered.
  auto list = std::make_shared<std::optional<GetEventPrizeListEntry>>();
  if (needsList) list = Order(GetEventPrizeListRequest(_id));
  const auto status = Order(GetEventPlayerStatusRequest(_id));
  // Both answers may be read only after this wait.
  co_await NetworkConnecter::Instance().Connecting();
  // A missing list counts as a failure only if it was asked for. Without one, Leave gets false and
  // names the network as the cause.
  if ((needsList && !*list) || !*status) co_return co_await Leave(*list && IsEventPeriod((*list)->datetime));

  SetUserInformation(**status);
  if (*list) cache.Create(_id, **list);
  // Stays 0 when the list comes from the cache, as no entry has arrived to give a time.
  const int updateTime = *list ? (*list)->update_time : 0;
  // The cards are made only if the pictures could be loaded.
  if (co_await LoadPictures(updateTime)) co_await Initialize();
}

Task<> PointPrizeExchangeSceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  co_return;
}

Task<> PointPrizeExchangeSceneMaterial::Leave(bool isOver) {
  // Offline, the request's own dialog has said why.
  if (NetworkConnecter::CanOfflineProcess()) {
    // Leave is awaited from Materialize, so it needs the transition meant for a scene that is
    // still being set up.
    co_return RootManager::Instance().SceneTransitionWhileMaterializing(SceneCategory::MelodySelectV6);
  }
  const char* message = isOver ? KelmoEventCommonConstant::EventPeriod : KelmoEventCommonConstant::EventNetworkError;
  co_await ShowErrorDialog(message);
}

Task<> PointPrizeExchangeSceneMaterial::Initialize() {
  co_await _itemHandler->CreateItem(_id, EventPrizeCacheData::Instance().Prizes(),
                                    [this](const EventPrize& prize) { GetEventPrize(prize); });
  // Needs the cards to exist and the player's status to be stored, since it compares each price
  // with the points.
  _itemHandler->SetIsExchanged(Points());

  using Type = EventTextureCache::TextureType;
  const EventTextureCache& pictures = EventTextureCache::Instance();
  _backgroundHandler->CreateBackground(pictures.GetTexture(_id, Type::PrizeBackground),
                                       pictures.GetTexture(_id, Type::Prize));
  _pointDisplay->Watch(_id);
}

void PointPrizeExchangeSceneMaterial::GetEventPrize(const EventPrize& prize) {
  // Ignores taps while an exchange or a download is under way, so that no second one starts beside
  // it.
  if (_exchange.IsRunning()) return;
  // The task starts only when the player agrees. Declining leaves _exchange as it was, and the
  // next tap is accepted.
  const Action start = Owned([this, prize] { _exchange = Start(GetPrize(prize)); });
  if (prize->IsExchanged) {
    DialogHandler::ShowYesNoDialog("景品の再ダウンロードを行いますか？", start);
  } else {
    ShowDownloadDialog(*prize, start);
  }
}

void PointPrizeExchangeSceneMaterial::ShowDownloadDialog(const EventPrizeData& prize, Action onYes) const {
  ShowPointDialog(
      {DialogTitle,
       fmt::format("【{}】{}\nをポイントと交換しますか？", PrizeKind::Title(PrizeType(prize.Type)), prize.Name),
       {{PointType::Use, prize.Point}, {PointType::Possession, Points()}},
       DialogHandler::CreateYesNoDialogElements(std::move(onYes)),
       DialogHandler::OneSizeSmallerFontSize});
}

Task<> PointPrizeExchangeSceneMaterial::GetPrize(EventPrize prize) {
  // Read before the download, because OnExchanged marks the entry on the way. Read afterwards, it
  // would make a first exchange look like a repeated one and skip the closing dialog.
  const bool isRedownload = prize->IsExchanged;
  try {
    co_await _downloadHandler->Download(_id, *prize,
                                        std::bind_front(&PointPrizeExchangeSceneMaterial::OnExchanged, this, prize));
  } catch (const Common::PrizeDownloadError& error) {
    // If the server had already agreed, the prize stays marked as exchanged, and another tap
    // offers the download again.
    DialogHandler::ShowOKErrorDialog(error.what());
    co_return;
  }
  if (isRedownload) co_return;
  // The count includes this prize, whose card was updated in OnExchanged.
  FirebaseAnalyticsHandler::GetCollaboPrize(prize->Id, _itemHandler->ExchangedPrizesCount(), prize->Point);
  ShowDownloadCompletedDialog(*prize);
}

void PointPrizeExchangeSceneMaterial::OnExchanged(const EventPrize& prize, int point, std::string date) {
  // The entry is marked first, as the card is redrawn from it, and the redrawn card is what
  // SetIsExchanged then judges. The points are the server's figure, not a subtraction made here:
  // if 200 are left, unowned cards above 200 can no longer be tapped.
  prize->UpdateExchanged(true, std::move(date));
  _itemHandler->UpdateItem(prize);
  _itemHandler->SetIsExchanged(point);
  PlayerStatusOf(_id).Point = point;
}

void PointPrizeExchangeSceneMaterial::ShowDownloadCompletedDialog(const EventPrizeData& prize) const {
  const auto type = PrizeType(prize.Type);
  std::string message = "景品に交換しました。";
  std::vector<MutableButtonElementParameter> buttons{{DialogHandler::LabelOK, SoundEffect::OK}};
  // Only kinds that can be equipped get the question. The others keep the single OK button.
  if (PrizeKind::Equipped(type)) {
    message += "\nゲットした景品を利用しますか？";
    buttons =
        DialogHandler::CreateYesNoDialogElements(std::bind_front(PrizeKind::Equip, type, std::to_string(prize.Id)));
  }
  ShowPointDialog({DialogTitle, std::move(message), {{PointType::Possession, Points()}}, std::move(buttons)});
}

void PointPrizeExchangeSceneMaterial::OnClickClose() {
  SoundPlayer::PlayCancel();
  RootManager& root = RootManager::Instance();
  // For a focus event the id goes along as the parameter of the next scene. The general song
  // selection takes none.
  if (root.IsFocusEvent()) {
    root.SceneTransitionForDefaultTime(SceneCategory::BinaryTreeMelodySelect, {_id});
  } else {
    root.SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
  }
}

// The menu answers with its sound alone on this screen.
void PointPrizeExchangeSceneMaterial::OnClickGlobalMenu() { SoundPlayer::PlayOK(); }

void PointPrizeExchangeSceneMaterial::OnClickPrizeList() {
  SoundPlayer::PlayOK();
  _eventWebViewWindow->Open(EventWebViewWindow::WebViewType::PrizeList, _id);
}

}  // namespace KELMO_APP::Scene::PointPrizeExchange
