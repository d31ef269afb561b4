/*
 * Fetches the clear time of each difficulty, puts it as a caption on the event's artwork and saves
 * the picture as a PNG. Initialize fills the map of times, and that map decides whether the trophy
 * button shows and whether a picture can be opened. CreateTexture must set the caption before
 * CreatePng captures the node. Saving waits for the permission dialog, then checks room and
 * permission before it writes.
 */
#include "events/all_clear/event_clear_share.h"

#include "content/download/android_permission_dialog_handler.h"
#include "content/download/wallpaper_download_checker.h"
#include "content/event/kelmo_event_texture_loader.h"
#include "data/user/user_information.h"
#include "engine/graphics/renderer.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/time/absolute_timer.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/storage.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::EventClear {
namespace {

// Turns a thrown error into false, so Save can answer it with a dialog.
bool TrySaveToGallery(const Bytes& png) {
  try {
    const std::string now = StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime());
    platform::Storage::Current().SaveToGallery(fmt::format("event_clear_{}.png", now), png);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Minutes are dropped once there is a day or an hour: 90061 seconds are 1501 minutes, 25 hours,
// and so "1日1時間". Times below zero count as zero and give "0分".
std::string EventClearTextureCreator::FormatDuration(std::int64_t seconds) {
  const std::int64_t minutes = std::max<std::int64_t>(seconds, 0) / 60;
  const std::int64_t days = minutes / 60 / 24;
  const std::int64_t hours = minutes / 60 % 24;
  std::string text;
  if (days > 0) text += fmt::format("{}日", days);
  if (hours > 0) text += fmt::format("{}時間", hours);
  return text.empty() ? fmt::format("{}分", minutes) : text;
}

Task<> EventClearTextureCreator::LoadTextureAsync(std::string id) {
  KelmoEventTextureLoader loader(id);
  co_await loader.BindRequestAsync();
  _image->SetSprite(co_await loader.LoadEventClearAsync());
}

void EventClearTextureCreator::CreateTexture(std::int64_t seconds) {
  _text->SetText(fmt::format("{}さん\nイベント開始から\n{}でクリア！", UserInformation::Property()._userName,
                             FormatDuration(seconds)));
}

Bytes EventClearTextureCreator::CreatePng() const {
  return Renderer::Capture(GetNode(), Texture::DefaultDensity)->EncodePng();
}

Task<> EventClearShare::Initialize(std::string id, std::vector<int> difficulties, int selectDifficulty,
                                   bool isFirstAllClear) {
  for (const int difficulty : difficulties) {
    // A failed request stores nothing, so only the difficulties still lacking a time are asked for
    // on another call.
    if (_clearTimeHash.contains(difficulty)) continue;
    const auto answer = co_await NetworkConnecter::Instance().Send(EventClearRequest(id, difficulty));
    if (answer && answer->IsRequestSuccess()) _clearTimeHash[difficulty] = answer->Entry().time;
  }
  // The artwork is awaited before ChangeDifficulty can show the trophy button.
  if (!_clearTimeHash.empty()) co_await _eventClearTextureCreator->LoadTextureAsync(id);
  ChangeDifficulty(selectDifficulty);

  // Without the second test a failed request would make at() throw in ShowEventClearTexture.
  if (!isFirstAllClear || !_clearTimeHash.contains(selectDifficulty)) co_return;
  FirebaseAnalyticsHandler::ClearAllCollaboStage(selectDifficulty);
  ShowFirstAllClearDialog();
  ShowEventClearTexture(selectDifficulty);
}

void EventClearShare::ShowFirstAllClearDialog() {
  DialogHandler::ShowOKDialog(
      "全ステージクリアおめでとうございます！\nステージ選択画面右上のトロフィーアイコンから\n"
      "いつでも全ステージクリア画像を見ることができます！",
      {}, DialogHandler::OneSizeSmallerFontSize);
}

void EventClearShare::ShowEventClearTexture(int difficulty) {
  _eventClearTextureCreator->CreateTexture(_clearTimeHash.at(difficulty));
  _panel->SetActive(true);
}

void EventClearShare::OnClickDownload() {
  SoundPlayer::PlayOK();
  // The picture is captured at the tap, before Save waits on the permission dialog.
  Start(Save(_eventClearTextureCreator->CreatePng()));
}

void EventClearShare::OnClickClose() {
  if (_operationRejectPanel->IsActive()) return;
  SoundPlayer::PlayCancel();
  _panel->SetActive(false);
}

Task<> EventClearShare::Save(Bytes png) {
  using Checker = WallpaperDownloadChecker;
  _operationRejectPanel->SetActive(true);
  co_await AndroidPermissionDialogHandler::ShowWriteStorageDialog();
  // Lifted before the checks, so the window can be closed again by the time a result dialog
  // appears.
  _operationRejectPanel->SetActive(false);

  const bool hasRoom = Checker::IsDownloadableSize(std::ssize(png));
  // Lack of room takes precedence, and permission isn't looked up in that case.
  const auto status = hasRoom ? Checker::PermissionCheck() : Checker::PermissionStatus::OverCapacity;
  Checker::SetErrorType(status);
  if (status != Checker::PermissionStatus::Authorized) {
    DialogHandler::ShowOKErrorDialog(Checker::EventErrorMessageSelect(status));
  } else if (TrySaveToGallery(png)) {
    DialogHandler::ShowOKDialog("ステージクリア画像を保存しました。");
  } else {
    DialogHandler::ShowOKErrorDialog(Checker::EventCouldNotDownloadByOtherReason);
  }
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::EventClear
