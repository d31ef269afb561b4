/*
 * Loads the equipped theme's pictures and drifts them, or the default pattern, behind the menus;
 * the Event part places an event's own pictures instead. Initialize drops an unusable theme, loads
 * the rest into BackgroundPossession and picks a layout, which a resize then recomputes. OnUpdate
 * moves whichever strip the layout left active.
 */
#include "common/background/background_handler.h"

#include "content/prize/kelmo_possessions_prize_loader.h"
#include "content/prize/prize_cache.h"
#include "content/prize/prize_loaders.h"
#include "data/user/user_information.h"
#include "framework/environment/application_screen.h"

namespace KELMO_APP::UI::Background {

Task<> BackgroundPossession::LoadThemeAsync(std::string id) {
  // Emptied first and filled only after the last load, so that a failure part-way leaves the
  // default rather than half a theme.
  _textures = {};
  if (id.empty() || !KelmoPossessionsPrizeLoader::IsPossessionPrize(PrizeType::Theme, id)) co_return;

  KelmoThemeLoader loader(id);
  co_await loader.BindRequestAsync();
  const auto select = co_await loader.LoadSelectTextureAsync();
  const auto menu = co_await loader.LoadMenuTextureAsync();
  const auto option = co_await loader.LoadOptionTextureAsync();
  // The places match the values of Type, which has no 1.
  _textures = {select, nullptr, menu, option};
}

Task<> BackgroundHandler::Initialize() {
  PrizeCache& prizes = PrizeCache::Instance();
  co_await prizes.LoadPrizesAsync();
  std::string& themeId = UserInformation::Property()._themeId;
  // The exchange hands the old id to DeletePrize and empties the user's setting in one step, so
  // the load below finds no theme.
  if (!prizes.IsEnabledPrize(PrizeType::Theme, themeId))
    prizes.DeletePrize(PrizeType::Theme, std::exchange(themeId, {}));

  try {
    co_await BackgroundPossession::Instance().LoadThemeAsync(themeId);
  } catch (const std::exception&) {
    // An unreadable theme must not keep the player out of every menu; the default shows instead.
  }
  const bool isDefault = BackgroundPossession::Instance().IsDefault();
  SetLayout(isDefault);
  ApplicationScreenThrottle::ResizeObservable().Subscribe(*this, [this, isDefault] { SetLayout(isDefault); });
}

void BackgroundHandler::SetLayout(bool isDefault) {
  _default->SetActive(isDefault);
  _background->GetNode().SetActive(!isDefault);
  _tileWidth = ImageWidth;
  _x = 0;
  if (isDefault) return;

  // The strip keeps the picture's own height, so that it tiles only sideways, and is scaled to the screen's.
  const Sprite picture = BackgroundPossession::Instance().GetTexture(_type);
  const Vec2 screen = ApplicationScreenThrottle::ScreenRatioFor16x9().Size();
  // For a screen of 1280x720 and a picture 360 high, the scale is 2 and the node 640x360, which
  // covers the screen once scaled.
  const float scale = screen.y / picture.Size().y;
  _background->SetSprite(picture).GetNode().SetSize(screen / scale).SetScale(scale);
  _tileWidth = picture.Size().x;
}

void BackgroundHandler::OnUpdate() {
  Image& strip = _default->IsActive() ? *_defaultStrip : *_background;
  // Dividing by the scale keeps the speed on screen the same for any picture: at scale 2 the strip
  // moves 50 of its own units a second. The remainder keeps the offset within one tile.
  _x = std::fmod(_x - ScrollSpeed * Time::Delta() / strip.GetNode().Scale().x, _tileWidth);
  strip.SetTiled({_x, 0});
}

namespace Event {
namespace {

constexpr int MiddleKey = 4;
constexpr int TiledKey = 5;

Node& Pin(Node& parent, int key, const Sprite& picture) {
  Node& node = parent.AddChild("Picture").Place(BackgroundHandler::Pivots.at(key), {}, picture.Size());
  node.Add<Image>(picture);
  return node;
}

}  // namespace

void BackgroundHandler::CreateBackground(const Pictures& backgroundHash, const Pictures& frontHash) {
  for (const auto& [key, texture] : backgroundHash) {
    if (key == TiledKey) {
      _background->SetSprite(texture).SetTiled().SetColor(Color::White());
      continue;
    }
    Node& picture = Pin(*_backgroundParent, key, texture);
    // The map visits the middle after the corners, yet it has to lie behind them.
    if (key == MiddleKey) picture.SetAsFirstSibling();
    if (key == MiddleKey && _backgroundSize) picture.SetSize(*_backgroundSize);
  }
  for (const auto& [key, texture] : frontHash) Pin(*_frontParent, key, texture);
}

}  // namespace Event
}  // namespace KELMO_APP::UI::Background
