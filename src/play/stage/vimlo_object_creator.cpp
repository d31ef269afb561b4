#include "play/stage/vimlo_object_creator.h"

#include "engine/graphics/painter.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using PartType = VimloUtility::PartType;
using Corners = std::array<Vec2, 4>;

constexpr std::array Blends{Blend::Normal, Blend::Additive};
constexpr Vec2 Canvas = MelodyPlayUtility::DefaultSize;

/// A negative size mirrors the picture.
Corners CornersOf(const Affine& transform, Vec2 center, Vec2 size) {
  const Vec2 low = center - size / 2;
  const Vec2 high = center + size / 2;
  return {transform * low, transform * Vec2{high.x, low.y}, transform * high, transform * Vec2{low.x, high.y}};
}

Vec2 CenterOf(const vimlo::VimloVertices& v) {
  return {(v.leftTop.x + v.rightTop.x) / 2, -(v.leftTop.y + v.leftBottom.y) / 2};
}

Corners PlaceOnStage(const vimlo::VimloObjectParameter& quad, std::uint32_t flags, bool is4x3) {
  const auto type = static_cast<PartType>(quad.groupId);
  const bool isWide = (flags & VimloUtility::VimloFlag::Size4Inch) != 0 && !(is4x3 && type == PartType::Chibi);
  const float left = -(isWide ? Canvas : MelodyPlayUtility::ShortSize).x / 2;
  const float top = VimloUtility::Of(type).isBottom ? 0 : Canvas.y / 2;

  const vimlo::VimloMatrix& m = quad.matrix;
  const vimlo::VimloVertices& v = quad.vertices;
  const Affine transform{{m.matrix00, m.matrix10}, {m.matrix01, m.matrix11}, {left + m.matrix02, top - m.matrix12}};
  return CornersOf(transform, CenterOf(v), {v.rightTop.x - v.leftTop.x, v.leftTop.y - v.leftBottom.y});
}

/// The banner's pictures keep their own sizes, and never turn.
Corners PlaceOnBanner(const vimlo::VimloObjectParameter& quad, const Sprite& sprite, bool is4x3) {
  const Vec2 origin{(is4x3 ? 164 : Canvas.x / 4) - Canvas.x / 2, Canvas.y / 4};
  const vimlo::VimloMatrix& m = quad.matrix;
  const Affine transform{{m.matrix00, 0}, {0, m.matrix11}, origin + Vec2{m.matrix02, -m.matrix12}};
  return CornersOf(transform, CenterOf(quad.vertices), sprite.Size());
}

bool IsIndexOf(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

/// Half of all the stage that may show, from its middle: what the screen shows of the play's canvas, which grows
/// from the design along one axis to the screen's shape (wider on 16:10, taller on 4:3), and never less than the
/// whole wide stage.
Vec2 ShownHalf() {
  const Vec2 design = PlayLayout::Current().size;
  ApplicationScreen shown(design);
  shown.UpdateSize(design);
  return Vec2{std::max(Canvas.x, shown.Size().x), std::max(Canvas.y, shown.Size().y)} / 2;
}

bool IsOffCanvas(const Corners& corners, Vec2 half) {
  const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vec2::x));
  const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&Vec2::y));
  return right < -half.x || left > half.x || top < -half.y || bottom > half.y;
}

}  // namespace

void VimloObjectCreator::Initialize() {
  _objects = {};
  _spriteHash = {};
  _is4x3 = ApplicationScreenThrottle::Is4x3Screen();
  _shownHalf = ShownHalf();
}

void VimloObjectCreator::Create(int course) {
  if (_objects.capacity() == 0) _objects.reserve(CreatePoolCounts.at(course));
}

void VimloObjectCreator::SetSpriteHash(PartType type, std::vector<Sprite> sprites) {
  Delete();
  for (const Sprite& sprite : sprites) Preload(sprite);
  _spriteHash.at(VimloUtility::Index(type)) = std::move(sprites);
}

void VimloObjectCreator::CreateObject(const vimlo::VimloObjectParameter& parameter, std::uint32_t flags) {
  const std::vector<Sprite>& sprites = _spriteHash.at(parameter.groupId);
  if (!IsIndexOf(parameter.textureId, sprites) || !IsIndexOf(parameter.blendMode, Blends)) return;

  const auto type = static_cast<PartType>(parameter.groupId);
  const Sprite& sprite = sprites[parameter.textureId];
  const bool isBanner = type == PartType::Result;
  const Corners corners = isBanner ? PlaceOnBanner(parameter, sprite, _is4x3) : PlaceOnStage(parameter, flags, _is4x3);
  if (!isBanner && IsOffCanvas(corners, _shownHalf)) return;

  const vimlo::VimloColorParameter& color = parameter.color;
  _objects.push_back({
      .sprite = &sprite,
      .corners = corners,
      .color = {color.red / 255, color.green / 255, color.blue / 255, color.alpha / 255},
      .blend = Blends[parameter.blendMode],
      .layer = VimloUtility::Of(type).layer,
  });
}

void VimloObjectCreator::Draw(Painter& painter) {
  for (const VimloObject& object : _objects) {
    painter.SetSorting({object.layer});
    painter.SetBlend(object.blend);
    painter.Quad(*object.sprite, object.corners, object.color);
  }
}

}  // namespace KELMO_APP::Scene::MelodyPlay
