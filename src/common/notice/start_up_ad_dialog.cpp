#include "common/notice/start_up_ad_dialog.h"

#include "common/paging/card_slide.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/time/absolute_timer.h"
#include "network/connection/web_request_texture.h"

namespace KELMO_APP::Common::Dialog::Notice {
namespace {

constexpr const char* FailureMessage = "画像の取得に失敗しました。";

void ShowPicture(Image& image, const std::shared_ptr<Texture>& texture) {
  image.SetSprite(texture).SetEnabled(texture != nullptr);
}

}  // namespace

bool IsUndisturbed(const DialogBase& dialog) {
  return !dialog.IsClosing() && !NoticeDialogDriver::Instance().IsEnabled() &&
         InformationDialogDriver::Instance().GetDisplayDialog<DialogBase>() == &dialog;
}

void StartUpAdDialog::Initialize(const StartUpAdParameter& parameter) {
  _parameter = parameter;
  _textures.resize(parameter.elements.size());
  _count->GetNode().SetActive(Count() > 1);
  _tapHint->SetActive(parameter.isForceRead);
  SetButtonActive(Count() > 0);
  if (Count() == 0) return CloseAfter(FailureMessage);

  Interval(CloseCheckTime).Subscribe(*this, [this] { CheckClose(); });
  Start(GetImageAsync());
  Read(0);
}

// A picture appears whenever its download ends, be that before, during or after its slide.
void StartUpAdDialog::OnUpdate() {
  if (Count() == 0) return;
  ShowPicture(*_image, _textures.at(_index));
  ShowPicture(*_nextImage, _nextIndex ? _textures.at(*_nextIndex) : nullptr);
  _icon->SetActive(!_textures.at(_index));
}

Task<> StartUpAdDialog::GetImageAsync() {
  for (int index = 0; index < Count(); ++index) {
    _textures[index] = (co_await WebRequestTexture::DownloadTextureAsObservable(_parameter.elements[index].url)).result;
  }
  if (std::ranges::count(_textures, nullptr) > 0) CloseAfter(FailureMessage);
}

Task<> StartUpAdDialog::ScrollImageAsync(int direction) {
  if (_nextIndex) co_return;
  SetButtonActive(false);
  _nextIndex = (_index + direction + Count()) % Count();
  SoundPlayer::PlaySelect();
  co_await SlideCards(_image->GetNode(), PlaceCard(_nextImage->GetNode(), direction), direction);

  PlaceCard(_image->GetNode(), 0);
  Read(*std::exchange(_nextIndex, {}));
  SetButtonActive(true);
}

void StartUpAdDialog::Read(int index) {
  _index = index;
  _readIds.push_back(_parameter.elements.at(index).id);
  _count->SetText(fmt::format("{}/{}", index + 1, Count()));
  OnUpdate();
}

void StartUpAdDialog::SetButtonActive(bool isActive) {
  const bool isFree = isActive && !_parameter.isForceRead;
  for (const auto& arrow : _slides) arrow->SetActive(isFree && Count() > 1);
  _close->SetActive(isFree);
}

void StartUpAdDialog::CheckClose() {
  if (_parameter.closeDate && IsUndisturbed(*this) && *_parameter.closeDate < AbsoluteTimer::GetCurrentTime()) {
    CloseAfter(ExpiredMessage);
  }
}

void StartUpAdDialog::CloseAfter(std::string message) {
  DialogHandler::ShowOKDialog(std::move(message), Owned([this] { Close(); }));
}

void StartUpAdDialog::OnClickPanel() {
  if (!_parameter.isForceRead) return;
  if (_index < Count() - 1) {
    Start(ScrollImageAsync(1));
  } else {
    Close();
  }
}

void StartUpAdDialog::OnClickClose() {
  SoundPlayer::PlayCancel();
  _close->SetActive(false);
  Close();
}

void StartUpAdDialog::Close() {
  if (IsClosing()) return;
  StopActivities();
  DialogBase::Close();
  if (_parameter.onClose) _parameter.onClose(_readIds);
}

bool StartUpAdDialog::IsBackKeyLock() const {
  return DialogBase::IsBackKeyLock() || !_close->IsActive() || !_textures.at(_index);
}

}  // namespace KELMO_APP::Common::Dialog::Notice
