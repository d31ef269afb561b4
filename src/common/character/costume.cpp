/*
 * Collects a costume's pictures for one use, either from the default sprites or from a downloaded
 * costume. Both ways walk the same table in the same order, so that a picture's index means the
 * same in either list.
 */
#include "common/character/costume.h"

#include "content/prize/kelmo_possessions_prize_loader.h"

namespace KELMO_APP::UI {
namespace {

// `prefix` and `count` serve the default costume only; a downloaded set has as many pictures as
// `load` returns.
struct PictureSet {
  Costume::Use use;
  const char* prefix;
  int count;
  Task<std::vector<std::shared_ptr<Texture>>> (KelmoCostumeLoader::*load)();
};

// The order of the rows counts. For a result they give indices 0-1, 2-4 and 5-11, which the frame
// tables of the result character rely on.
constexpr PictureSet PictureSets[] = {
    {Costume::Use::Game, "Game", 16, &KelmoCostumeLoader::LoadGameTexturesAsync},
    {Costume::Use::Menu, "Menu", 2, &KelmoCostumeLoader::LoadMenuTexturesAsync},
    {Costume::Use::Result, "ResultCommon", 2, &KelmoCostumeLoader::LoadResultCommonTexturesAsync},
    {Costume::Use::Result, "ResultFailed", 3, &KelmoCostumeLoader::LoadResultFailedTexturesAsync},
    {Costume::Use::Result, "ResultSucceeded", 7, &KelmoCostumeLoader::LoadResultSucceededTexturesAsync},
};

}  // namespace

Costume Costume::Default(Use use) {
  Costume costume;
  for (const PictureSet& set : PictureSets) {
    for (int i = 0; set.use == use && i < set.count; ++i) {
      costume.pictures.push_back(Sprite::Load(fmt::format("MelodyItems/costume_default/{}_{}", set.prefix, i)));
    }
  }
  return costume;
}

Task<Costume> Costume::LoadAsync(std::string id, Use use) {
  if (id.empty() || !KelmoPossessionsPrizeLoader::IsPossessionPrize(PrizeType::Costume, id)) co_return Default(use);

  KelmoCostumeLoader loader(id);
  co_await loader.BindRequestAsync();
  Costume costume;
  for (const PictureSet& set : PictureSets) {
    if (set.use != use) continue;
    const auto textures = co_await (loader.*set.load)();
    costume.pictures.insert(costume.pictures.end(), textures.begin(), textures.end());
  }
  if (use == Use::Menu) costume.bonus = co_await loader.LoadBonusDataFileAsync();
  co_return costume;
}

Task<Costume> Costume::LoadOrDefaultAsync(std::string id, Use use) {
  try {
    co_return co_await LoadAsync(std::move(id), use);
  } catch (const Cancelled&) {
    // Passed on ahead of the general handler, so that a cancelled load ends instead of carrying on
    // with the default costume.
    throw;
  } catch (const std::exception&) {
    co_return Default(use);
  }
}

}  // namespace KELMO_APP::UI
