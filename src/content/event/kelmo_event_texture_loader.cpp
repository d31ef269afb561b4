/*
 * Loads an event's pictures from the archive that GetDownloadEventPath gives for its id.
 * TextureData.json in that archive lists picture names by group; each load awaits it first, and
 * _textureData keeps it for later calls. The group loads go through LoadListed to LoadPrizeAsync,
 * which files each picture under the slot that its name marks.
 */
#include "content/event/kelmo_event_texture_loader.h"

#include "content/folders/download_content_constant.h"
#include "data/cipher/primitives.h"
#include "data/json/json.h"

namespace KELMO_APP::Scene::KelmoEventCore {

void Fields(auto& io, EventTextureData& names) {
  io("selectBackground", names.selectBackground);
  io("selectFront", names.selectFront);
  io("prizeBackground", names.prizeBackground);
  io("prizeFront", names.prizeFront);
  io("prizeIcon", names.prizeIcon);
}

namespace {

// Tries the marks in table order and takes the first one found anywhere in the name: "front_rt"
// gives 2. A name without a mark shares slot 0 with "_lt".
int SlotOf(std::string_view name) {
  constexpr std::pair<std::string_view, int> LayoutHash[] = {{"_lt", 0}, {"_lb", 1}, {"_rt", 2},  {"_rb", 3},
                                                             {"_c", 4},  {"_bg", 4}, {"_tile", 5}};
  for (const auto& [mark, slot] : LayoutHash) {
    if (name.find(mark) != std::string_view::npos) return slot;
  }
  return 0;
}

}  // namespace

KelmoEventTextureLoader::KelmoEventTextureLoader(const std::string& eventId)
    : CPKTextureInclusionLoadableBase(DownloadContentConstant::GetDownloadEventPath(eventId)) {}

Task<KelmoEventTextureLoader::PictureSet> KelmoEventTextureLoader::LoadPrizeAsync(std::vector<std::string> names) {
  co_await LoadTextureDataFileAsync();
  PictureSet pictures;
  for (const std::string& name : names) pictures[SlotOf(name)] = co_await LoadTextureAsync(name);
  co_return pictures;
}

Task<std::shared_ptr<Texture>> KelmoEventTextureLoader::LoadMelodyTitleAsync(int difficultyId, int stageId) {
  co_await LoadTextureDataFileAsync();
  co_return co_await LoadTextureAsync(fmt::format("title_{}_{}", difficultyId, stageId));
}

Task<std::shared_ptr<Texture>> KelmoEventTextureLoader::LoadEventClearAsync() {
  co_await LoadTextureDataFileAsync();
  co_return co_await LoadTextureAsync("event_clear");
}

Task<std::shared_ptr<Texture>> KelmoEventTextureLoader::LoadPrizeIconAsync(int prizeId) {
  co_await LoadTextureDataFileAsync();
  const std::string name = fmt::format("icon_{}", prizeId);
  const bool isListed = std::ranges::count(_textureData->prizeIcon, name) > 0;
  // An icon must be both in the list and in the archive: prize 7 needs "icon_7" in prizeIcon and a
  // file "icon_7.tik".
  if (!isListed || !_binding.Binder().Contains(name + ".tik")) co_return nullptr;
  co_return co_await LoadTextureAsync(name);
}

Task<> KelmoEventTextureLoader::LoadTextureDataFileAsync() {
  if (_textureData) co_return;
  const Bytes text = co_await _binding.LoadFileAsync("TextureData.json");
  // Set only after a successful read, so after a call that throws the next one tries again.
  _textureData = Json::Read<EventTextureData>(AsText(text));
}

Task<KelmoEventTextureLoader::PictureSet> KelmoEventTextureLoader::LoadListed(
    std::vector<std::string> EventTextureData::* list) {
  // Must come first, since the next line dereferences _textureData. LoadPrizeAsync awaits the same
  // read again, which then returns at once.
  co_await LoadTextureDataFileAsync();
  co_return co_await LoadPrizeAsync(*_textureData.*list);
}

}  // namespace KELMO_APP::Scene::KelmoEventCore
