/*
 * Builds a zip archive around one altered entry, installs it as a song, a costume and an event,
 * and lets the game's own loaders read it. The constructor prepares a full set of entries; Run
 * replaces one of them with the input, or takes the input as the whole archive, and Seeds makes
 * inputs of both kinds. The list of entries ties each name to its cipher and to the coroutine that
 * reads it. Launch has to come before Install, because it empties the data folder.
 */
#include <SDL_image.h>

#include "content/event/kelmo_event_texture_loader.h"
#include "content/folders/download_content_constant.h"
#include "content/prize/prize_loaders.h"
#include "content/song/kelmo_cpk_loader.h"
#include "data/cipher/cipher.h"
#include "tests/fuzz/targets/harness.h"
#include "tests/fuzz/targets/target.h"

namespace fuzz {
namespace {

using namespace KELMO_APP;

constexpr char Id[] = "1";

Task<> ReadRecord() {
  KelmoCPKLoader song(Id);
  co_await song.BindRequestAsync();
  SortSong(co_await song.LoadMelodyAttributeAsync());
}

Task<> ReadStage() {
  KelmoCPKLoader song(Id);
  co_await song.BindRequestAsync();
  co_await song.LoadAnimationsAsync();
  co_await song.LoadKelmoTexturesAsync();
}

Task<> ReadMusic() {
  KelmoCPKLoader song(Id);
  co_await song.BindRequestAsync();
  song.AddMelody("music");
}

Task<> ReadPicture() {
  KelmoCostumeLoader costume(Id);
  co_await costume.BindRequestAsync();
  const auto icon = co_await costume.LoadImagesForNeedMenuAsync();
  // Asks for the far corner, which is 4 and 2 in the constructor's 5 by 3 picture, since a picture
  // with fewer pixels than its stated size would come up short there.
  icon->PixelAt(icon->Width() - 1, icon->Height() - 1);
}

Task<> ReadBonus() {
  KelmoCostumeLoader costume(Id);
  co_await costume.BindRequestAsync();
  (co_await costume.LoadBonusDataFileAsync()).HasVoiceFor("neon");
}

Task<> ReadEventPictures() {
  KelmoEventTextureLoader event(Id);
  co_await event.BindRequestAsync();
  // The number agrees with the icon_301 that the constructor lists in TextureData.json.
  co_await event.LoadPrizeIconAsync(301);
  co_await event.LoadSelectFrontAsync();
}

// An enciphered entry lies enciphered in the archive but plain in seeds and inputs, so a changed
// byte reaches the reader as that one change.
struct Entry {
  std::string name;
  bool isEnciphered;
  Task<> (*read)();
};

/// The choice of an entry and then its contents, before the cipher; or, after the last choice, a whole archive. The one
/// file stands for a song, a costume and an event.
class ArchiveTarget : public Target {
 public:
  ArchiveTarget() {
    // 60 bytes are 5 by 3 pixels of 4 bytes each.
    const Bytes picture = Texture(5, 3, Bytes(60, 0x80)).EncodePng();
    for (const char* name : {"Settings_2", "Textures/chibi_0", "front_lt"}) {
      _intact[fmt::format("{}.tik", name)] = AES256CBC::EncryptCPK(picture);
    }
    _intact["Info.btas"] = Archive(Resources::PathOf("Timing/tmap4.cpk")).Read("Info.btas");
    _intact["Anim.btas"] = AES256CBC::EncryptCPK(Bytes{0x91, 0x91, 0x94, 1, 1, 4, 0xC4, 0});
    _intact["Bonus.json"] = Built("prizes/101.cpk", "Bonus.json");
    _intact["TextureData.json"] = pack::ToBytes(R"({"selectFront":["front_lt"],"prizeIcon":["icon_301"]})");
    _intact["1.acb"] = Resources::LoadBytes("Cri/Tone/tone_13.acb");
  }

  std::vector<std::string> Seeds() override {
    // The size of the list is one past its last index, 6 here, and Run reads that as the choice of
    // a whole archive.
    std::vector<std::string> seeds{WithChoice(_entries.size(), AsText(pack::Zip(_intact)))};
    const auto add = [&](const std::string& name, const Bytes& stored) {
      const auto entry = std::ranges::find(_entries, name, &Entry::name);
      // Run enciphers the contents again, so the seed has to hold them deciphered.
      const Bytes contents = entry->isEnciphered ? AES256CBC::DecryptCPK(stored) : stored;
      seeds.push_back(WithChoice(entry - _entries.begin(), AsText(contents)));
    };
    // A name without prepared contents makes at throw, so the constructor has to supply every
    // entry listed.
    for (const Entry& entry : _entries) add(entry.name, _intact.at(entry.name));
    add("Anim.btas", Built("songs/raijin.cpk", "Anim.btas"));
    // A second picture format under the same name. It is enciphered only because add deciphers
    // this entry again.
    add("Settings_2.tik", AES256CBC::EncryptCPK(SmallJpeg()));
    return seeds;
  }

  bool Run(std::string_view input) override {
    _game.Launch();
    // With six entries a first byte of 6 means a whole archive, and 7 wraps round to entry 0.
    const std::size_t choice = TakeChoice(input, _entries.size() + 1);
    if (choice == _entries.size()) {
      Install(input);
      // Counts the refusals instead of stopping at the first, so that every reader gets to see the
      // archive.
      return std::ranges::count_if(_entries, [&](const Entry& entry) { return !Reads(entry); }) == 0;
    }
    const Entry& entry = _entries[choice];
    // A copy, so that the replaced entry does not stay behind for the next run.
    pack::Files files = _intact;
    files[entry.name] = entry.isEnciphered ? AES256CBC::EncryptCPK(AsBytes(input)) : pack::ToBytes(input);
    Install(AsText(pack::Zip(files)));
    return Reads(entry);
  }

 private:
  static Bytes Built(const std::string& archive, const std::string& entry) {
    return Archive(ContentRoot() / "server" / archive).Read(entry);
  }

  static Bytes SmallJpeg() {
    const pack::Scratch folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 24, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(surface, (folder / "small.jpg").c_str(), 80);
    SDL_FreeSurface(surface);
    return ReadFile(folder / "small.jpg");
  }

  static void Install(std::string_view archive) {
    using Paths = DownloadContentConstant;
    // The same archive goes to all three places, so each reader finds it whichever kind of content
    // its loader asks for.
    for (const auto& path : {Paths::GetDownloadContentPath(Id), Paths::GetDownloadPrizePath(PrizeType::Costume, Id),
                             Paths::GetDownloadEventPath(Id)}) {
      pack::WriteFile(path, archive);
    }
  }

  bool Reads(const Entry& entry) {
    // Await rethrows the coroutine's error here, where a runtime_error becomes a refusal and other
    // exceptions pass through.
    return Accepts<std::runtime_error>([&] { _game.Await(entry.read()); });
  }

  // An entry's position is its choice byte, so a new order would give inputs already stored
  // another meaning.
  const std::vector<Entry> _entries{
      {"Info.btas", true, ReadRecord}, {"Anim.btas", true, ReadStage},   {"Settings_2.tik", true, ReadPicture},
      {"1.acb", false, ReadMusic},     {"Bonus.json", false, ReadBonus}, {"TextureData.json", false, ReadEventPictures},
  };
  Game _game;
  pack::Files _intact;
};

}  // namespace

std::unique_ptr<Target> MakeArchiveTarget() { return std::make_unique<ArchiveTarget>(); }

}  // namespace fuzz
