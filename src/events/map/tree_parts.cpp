/*
 * Supplies the moving parts of the stage map: stage panels, the lines between them, the zoom and
 * the black cover. Panels and lines are laid out from data handed to them, so `SetItem` has to
 * come before a panel's other calls. The zoom keeps its state in `_isZoomOut`, which also decides
 * when the scroll position is saved and restored.
 */
#include "events/map/tree_parts.h"

#include "common/event/kelmo_event_common_constant.h"
#include "content/event/kelmo_event_texture_loader.h"
#include "framework/environment/application_screen.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

void EventMelodyItemPanel::SetItem(Stage stage, Ref<EventMelodyItemPanel> parent) {
  _data = std::move(stage);
  _parent = std::move(parent);
  _button->GetNode().SetName(_data->StageName);
  ShowState();
}

bool EventMelodyItemPanel::IsOpen() const { return OpenStatus(_data->Open) != OpenStatus::Close; }

Task<> EventMelodyItemPanel::LoadTitleTextureAsync(KelmoEventTextureLoader* loader) {
  const auto title = co_await loader->LoadMelodyTitleAsync(_data->EventDifficulty, _data->StageId);
  // The image is switched on after its sprite is in place, so it does not appear without its
  // title.
  _image->SetSprite(title).SetNativeSize().GetNode().SetActive(true);
}

void LineCreator::Create(float spaceX, float spaceY, bool isOpen) {
  const auto place = [this](int segment, Vec2 anchor, Vec2 pivot, Vec2 size) {
    _line.at(segment)->GetNode().Place(anchor, {}, size).SetPivot(pivot);
  };
  // Both arms reach across the full width of the upright, so the corners are filled. For a gap of
  // 100 the arms are 66 long and overlap by 32, which adds up to 100 again.
  const float arm = (spaceX + Thickness) / 2;
  const float edge = spaceY > 0 ? 0 : 1;  // Where the upright leaves the first arm: its bottom, or its top.
  place(0, Anchor::Right, Anchor::Left, {spaceY == 0 ? spaceX : arm, Thickness});
  // The extra thickness lets the upright cover both arms: for a rise of 200 it is 232 tall, and
  // the arms' centres lie 200 apart.
  place(1, {1, edge}, {1, edge}, {Thickness, Thickness + std::abs(spaceY)});
  place(2, {0, 1 - edge}, {0, 1 - edge}, {arm, Thickness});
  // On a level line the first segment spans the whole gap. Hiding the upright hides the last arm
  // with it, as that is its child.
  _line[1]->GetNode().SetActive(spaceY != 0);
  for (const Ref<Image>& segment : _line) segment->SetSprite(_sprites[isOpen]);
}

void ContentsScaler::ZoomIn() {
  Node& contents = *_scroll->Content();
  // Restored only when coming from the whole view; at life size the saved position may be out of
  // date.
  if (IsZoomOut()) contents.SetPosition(_prevPosition);
  contents.SetScale(1).SetAnchors(Anchor::Left, Anchor::Left).SetPivot(Anchor::Left);
  _scroll->SetEnabled(true);
  _scroll->SetVelocity({});
  _isZoomOut.SetValue(false);
}

void ContentsScaler::ZoomOut() {
  Node& contents = *_scroll->Content();
  // A repeated call must not save the centred position over the one to return to.
  if (!IsZoomOut()) _prevPosition = contents.Position();
  const Vec2 screen = _scroll->GetNode().Size();
  const Vec2 area = contents.Size();
  const float fill = ApplicationScreenThrottle::Is4x3Screen() ? screen.x / area.x : screen.y / area.y;
  const Vec2 room = screen - _margins;
  // The tightest limit wins. If filling the screen needs 0.5 but the tree fits between the margins
  // at 0.4 across and 0.6 down, the scale is 0.4.
  const float scale = std::min({fill, room.x / _treeSize.x, room.y / _treeSize.y});

  _scroll->SetEnabled(false);
  contents.SetScale(scale).SetAnchors(Anchor::Center, Anchor::Center).SetPivot(Anchor::Center).SetPosition({});
  _isZoomOut.SetValue(true);
}

void ContentsScaler::Zoom() {
  SoundPlayer::PlayOK();
  IsZoomOut() ? ZoomIn() : ZoomOut();
}

Task<> Blackout::FadeOut() {
  // Made transparent before it is switched on, so the cover does not flash up black.
  _canvasGroup->SetAlpha(0).GetNode().SetActive(true);
  co_await FadeTo(*_canvasGroup, 1, FadeTime);
}

Task<> Blackout::FadeIn() {
  co_await FadeTo(_canvasGroup->SetAlpha(1), 0, FadeTime);
  _canvasGroup->GetNode().SetActive(false);
}

Task<> Blackout::StartBlackout(Task<> whileCovered) {
  co_await FadeOut();
  co_await whileCovered;
  co_await FadeIn();
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
