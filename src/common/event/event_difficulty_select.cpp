/*
 * Opens and closes the difficulty chooser and passes the chosen position to subscribers. The outer
 * node is switched on before the panel opens and off only after its closing animation has ended.
 */
#include "common/event/event_difficulty_select.h"

#include "data/event/event_texture_cache.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

void DifficultySelectPanel::Open() {
  PlayOpenAnimation([this] {
    _title->SetPosition(_playAnimation.TitleStartPosition);
    MoveTo(*_title, _playAnimation.TitleEndPosition, AnimationTime);
  });
}

void DifficultySelectPanel::Close(Action onCompleted) {
  if (IsAnimationRunning()) return;
  PlayCloseAnimation([this] { MoveTo(*_title, _playAnimation.TitleStartPosition, AnimationTime); },
                     std::move(onCompleted));
}

void EventDifficultySelect::SetDifficultyCount(int count) {
  // With two buttons, a count of 1 shows only the first, 0 hides both, and a larger count shows
  // both.
  for (int index = 0; const Ref<Button>& button : _difficultyButtons) button->GetNode().SetActive(index++ < count);
}

void EventDifficultySelect::OpenDifficultySelectPanel() {
  const auto pictures = EventTextureCache::Instance().GetTexture(_eventId, EventTextureCache::TextureType::Difficulty);
  // Only the first picture is used. Without one, the empty sprite makes the next line hide the
  // image.
  const Sprite picture = pictures.empty() ? Sprite() : Sprite(pictures.begin()->second);
  _background->SetSprite(picture).GetNode().SetActive(bool(picture));
  _difficultySelect->SetActive(true);
  _panel->Open();
}

void EventDifficultySelect::Close() {
  // While the panel animates it drops this call together with the callback, so the chooser stays
  // active.
  _panel->Close([this] { _difficultySelect->SetActive(false); });
}

void EventDifficultySelect::OnClickDifficulty(int index) {
  if (_panel->IsAnimationRunning()) return;
  SoundPlayer::PlayOK();
  _selectDifficultySubject.OnNext(index);
}

void EventDifficultySelect::OnClickClose() {
  if (_panel->IsAnimationRunning()) return;
  SoundPlayer::PlayCancel();
  Close();
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
