/*
 * Turns a tree of nodes into vertices, indices and batches. The walk hands each enabled graphic or
 * sprite a painter, which converts its quads to pixels, drops the invisible ones and adds the rest
 * to the list. Neighbouring quads in the same state form runs; once the walk is over, the runs are
 * sorted, their vertices copied into drawing order, and adjacent runs that share a texture and
 * clip merged into batches.
 */
#include "engine/graphics/draw_list.h"

#include "engine/core/app.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// The transform that lays `area` over an output of that many pixels.
Affine Covering(const Rect& area, Vec2 pixels) {
  // The area's lower left corner lands on 0, 0 and its upper right corner on `pixels`.
  const Vec2 scale = pixels / area.Size();
  return {{scale.x, 0}, {0, scale.y}, -area.Min() * scale};
}

std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
  const auto byte = [](float value) {
    // Adding 0.5 rounds to the nearest byte, and the test for more than 0 also turns a NaN into 0.
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
  };
  const float alpha = std::min(color.a, 1.f);
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
          byte(blend == Blend::Normal ? alpha : 0)};
}

// Tests the box around the corners, so a rotated quad that just misses the clip may still pass,
// but one that shows is not dropped.
bool Touches(const std::array<Vec2, 4>& p, const Rect& clip) {
  const auto [left, right] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
  const auto [bottom, top] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
  return Overlap(Rect::Between({left, bottom}, {right, top}), clip);
}

}  // namespace

void Painter::Quad(const Sprite& sprite, const Rect& area, Color color) {
  PixelQuad(sprite.GetTexture().get(), sprite.Pixels(), area, ToPixels(), color);
}

void Painter::Quad(const Sprite& sprite, const Rect& area, const Affine& transform, Color color) {
  PixelQuad(sprite.GetTexture().get(), sprite.Pixels(), area, ToPixels() * transform, color);
}

void Painter::Quad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color) {
  const Affine& to = ToPixels();
  Emit(sprite.GetTexture().get(), sprite.Pixels(), {to * corners[0], to * corners[1], to * corners[2], to * corners[3]},
       color);
}

void Painter::PixelQuad(Texture* texture, const Rect& texels, const Rect& area, const Affine& toPixels, Color color) {
  const Vec2 min = area.Min();
  const Vec2 max = area.Max();
  // Lower left, lower right, upper right, upper left: Emit gives out texture coordinates by this
  // order, and the indices build their triangles on it.
  Emit(texture, texels, {toPixels * min, toPixels * Vec2{max.x, min.y}, toPixels * max, toPixels * Vec2{min.x, max.y}},
       color);
}

void Painter::Emit(Texture* texture, const Rect& texels, const std::array<Vec2, 4>& pixels, Color color) {
  color.a *= _placement.alpha;
  if (color.a <= 0 || !Touches(pixels, _placement.clip)) return;

  const Vec2 size = texture ? Vec2{1.f * texture->Width(), 1.f * texture->Height()} : Vec2{1, 1};
  const auto unit = [&](Vec2 texel) {
    return Vec2{std::clamp(texel.x / size.x, 0.f, 1.f), std::clamp(texel.y / size.y, 0.f, 1.f)};
  };
  const Vec2 from = unit(texels.Min());
  const Vec2 to = unit(texels.Max());
  const auto bytes = Premultiplied(color, _blend);
  const auto vertex = [&](Vec2 pixel, Vec2 uv) {
    // The painter's y points up and the vertex's down, so y is taken from the output's height.
    return DrawList::Vertex{{pixel.x, _list._size.y - pixel.y}, uv, bytes};
  };
  // Texture rows count from the top, so the two lower corners take the larger v.
  _list.Add({vertex(pixels[0], {from.x, to.y}), vertex(pixels[1], to), vertex(pixels[2], {to.x, from.y}),
             vertex(pixels[3], from)},
            _sorting, texture, _placement.clip);
}

void DrawList::BuildScreen(Vec2 pixels, Kind kind) {
  Placement outside = Placement::OnScreen();
  // Must come before the clip is replaced, because it measures the old clip to find the scale.
  outside.toScreen = Covering(outside.clip, pixels) * outside.toScreen;
  outside.clip = Rect::Between({}, pixels);
  _size = pixels;
  _unitScale = pixels.y / (2 * Camera::Main().OrthographicSize());
  Build(App::Root(), outside.Enter(App::Root()), kind);
}

void DrawList::BuildSubtree(Node& node, Vec2 pixels) {
  const Rect area = node.LocalRect();
  _size = pixels;
  Build(node, {.toScreen = Covering(area, pixels), .rect = area, .clip = Rect::Between({}, pixels)}, Kind::Still);
}

void DrawList::Build(Node& root, const Placement& placement, Kind kind) {
  // Trimming may free glyph pages, so it has to happen before the walk puts pointers to them into
  // the runs.
  App::Get<GlyphAtlas>().Trim();
  _kind = kind;
  _vertices.clear();
  _runs.clear();
  WalkPlaced(root, placement, [this](Node& node, const Placement& placed) { DrawComponents(node, placed); });
  MakeBatches();
}

void DrawList::DrawComponents(Node& node, const Placement& placement) {
  if (placement.alpha <= 0 || placement.clip.width <= 0 || placement.clip.height <= 0) return;
  for (const auto& component : node.Components()) {
    if (!component->IsComponentEnabled()) continue;
    if (component->GetRole() == Component::Role::Graphic) {
      // With a painter of its own, a component does not inherit the blend that the one before it
      // set.
      Painter painter(*this, placement, placement.sorting);
      Guarded([&] { static_cast<Graphic&>(*component).Draw(painter); });
    } else if (component->GetRole() == Component::Role::Sprite) {
      auto& drawable = static_cast<Drawable&>(*component);
      Painter painter(*this, placement, drawable.GetSorting());
      Guarded([&] { drawable.Draw(painter); });
    }
  }
}

void DrawList::Add(const std::array<Vertex, 4>& quad, Sorting sorting, Texture* texture, const Rect& clip) {
  // Only the latest run can grow. Textures A, B, A in turn make three runs, which keeps the order
  // in which they overlap.
  if (_runs.empty() || _runs.back().texture != texture || _runs.back().sorting != sorting ||
      _runs.back().clip != clip) {
    // The quad's vertices are not in yet, so the count is this quad's own number.
    _runs.push_back({sorting, QuadCount(), 0, texture, clip});
  }
  ++_runs.back().quadCount;
  _vertices.insert(_vertices.end(), quad.begin(), quad.end());
}

void DrawList::MakeBatches() {
  // There are never more runs or batches than quads: with room for that many, only more quads can make the list grow.
  _runs.reserve(_vertices.capacity() / 4);
  _batches.reserve(_runs.capacity());

  // A stable sort would allocate; the first quad's number keeps the tree's order just as well.
  std::ranges::sort(_runs, {}, [](const Run& run) { return std::pair(run.sorting, run.firstQuad); });
  _batches.clear();
  _sorted.clear();
  for (const Run& run : _runs) {
    // Sorting is left out of the test: runs from different layers may share a batch once they are
    // neighbours. A at order 0, B at order 1 and A again at order 0 end as two batches.
    if (_batches.empty() || _batches.back().texture != run.texture || _batches.back().clip != run.clip) {
      _batches.push_back({run.texture, run.clip, static_cast<int>(_sorted.size() / 4), 0});
    }
    _batches.back().quadCount += run.quadCount;
    const auto first = _vertices.begin() + run.firstQuad * 4;
    _sorted.insert(_sorted.end(), first, first + run.quadCount * 4);
  }
  // The pattern does not depend on what is drawn, so indices are kept between frames and only
  // extended. Quad 1 adds 4, 5, 6, 4, 6, 7.
  for (auto quad = static_cast<int>(_indices.size() / 6); quad < QuadCount(); ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(quad * 4 + corner);
  }
}

}  // namespace engine
