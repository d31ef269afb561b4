/*
 * Finds sprites by path through one cache of pictures and sheets, held by `App`. `Load` and
 * `Exists` both ask `Find`, and differ only in what they make of an empty sprite: one throws, the
 * other says false. Sprites share the cached texture, and that share is how `DropUnused` tells
 * which pictures are in use.
 */
#include "engine/graphics/sprite.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/app.h"

namespace engine {
namespace {

/// A built picture, with the members that it has if it is a sheet.
struct Sheet {
  std::shared_ptr<Texture> texture;
  std::map<std::string, Rect, std::less<>> members;
};

class SpriteCache {
 public:
  Sprite Find(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A whole picture wins over a member. "Kit/ui/panel" is first sought as a picture of its own,
    // then as "panel" in the sheet "Kit/ui".
    if (const Sheet* whole = Open(path)) return whole->texture;
    const Sheet* sheet = slash == std::string_view::npos ? nullptr : Open(path.substr(0, slash));
    if (!sheet) return {};
    const auto member = sheet->members.find(path.substr(slash + 1));
    return member == sheet->members.end() ? Sprite() : Sprite(sheet->texture, member->second);
  }

  void DropUnused() {
    // A count of one is the cache's own hold. Remembered misses have a null texture with a count
    // of zero, so they stay, and a file added later goes unnoticed.
    std::erase_if(_sheets, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
  }

 private:
  /// Null when there is no such file. That is remembered too, as it is asked before each member of a sheet.
  const Sheet* Open(std::string_view path) {
    auto found = _sheets.find(path);
    if (found == _sheets.end()) found = _sheets.emplace(path, Read(std::string(path))).first;
    return found->second.texture ? &found->second : nullptr;
  }

  static Sheet Read(const std::string& path) {
    if (!Resources::Exists(path + ".png")) return {};
    Sheet sheet;
    std::vector<Rect> boxes;
    if (Resources::Exists(path + ".sheet.json")) {
      const auto members = nlohmann::json::parse(Resources::LoadText(path + ".sheet.json"));
      for (const auto& [name, box] : members.items()) {
        // Each box goes both to the lookup by name and to the texture, which needs them all to
        // treat the edges.
        boxes.push_back(sheet.members[name] = {box.at(0), box.at(1), box.at(2), box.at(3)});
      }
    }
    sheet.texture = Texture::Open(Resources::PathOf(path + ".png"), std::move(boxes));
    return sheet;
  }

  std::map<std::string, Sheet, std::less<>> _sheets;
};

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {
  if (_texture) _pixels = {0, 0, static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())};
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixels) : _texture(std::move(texture)), _pixels(pixels) {}

Sprite Sprite::Load(std::string_view path) {
  Sprite sprite = App::Get<SpriteCache>().Find(path);
  if (!sprite) throw std::runtime_error(fmt::format("there is no picture \"{}\"", path));
  return sprite;
}

bool Sprite::Exists(std::string_view path) { return static_cast<bool>(App::Get<SpriteCache>().Find(path)); }

// At a density of 2, a region 200 pixels wide is 100 units wide.
Vec2 Sprite::Size() const { return _texture ? _pixels.Size() / _texture->Density() : Vec2{}; }

void ReleaseUnusedResources() { App::Get<SpriteCache>().DropUnused(); }

}  // namespace engine
