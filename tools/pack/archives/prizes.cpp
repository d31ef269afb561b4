/*
 * Packs a prize folder according to the type in its "prize.txt". Every prize gets an icon file of
 * its own. Beyond that, a wallpaper becomes two PNG files, a song prize merely names its song, and
 * the other types become an archive with their numbered pictures, sounds or both. PackPrize
 * collects the files and the manifest entry side by side, so that each path and size in the entry
 * belongs to a file it has just stored.
 */
#include <charconv>
#include <nlohmann/json.hpp>

#include "pack/archives/archives.h"
#include "pack/archives/description.h"
#include "pack/pictures/pictures.h"
#include "pack/sounds/cue_source.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

// Counted from 1, so a costume is 6. The number is written to the manifest, so reordering the
// names changes the output.
enum PrizeType { WallpaperPrize = 1, SoundPrize, SongPrize, SkinPrize, ThemePrize, CostumePrize };

constexpr Description::Choice Types[] = {{"wallpaper", WallpaperPrize}, {"sound", SoundPrize},
                                         {"song", SongPrize},           {"skin", SkinPrize},
                                         {"theme", ThemePrize},         {"costume", CostumePrize}};
// Needed in every prize folder: PackPrize serves it as the icon, and archives other than those of
// sound prizes hold it as well.
constexpr const char* Icon = "Settings_2";

/// The numbered pictures that the game reads from each type of archive.
struct PictureSet {
  PrizeType type;
  const char* prefix;
  // Numbers start at 0: a count of 3 with "Kelmo" asks for Kelmo_0, Kelmo_1 and Kelmo_2.
  int count;
};

constexpr PictureSet PictureSets[] = {
    {CostumePrize, "Game", 16},
    {CostumePrize, "Menu", 2},
    {CostumePrize, "ResultCommon", 2},
    {CostumePrize, "ResultFailed", 3},
    {CostumePrize, "ResultSucceeded", 7},
    {SkinPrize, "Kelmo", 3},
    {ThemePrize, "Menu", 4},
};

int ReadId(const fs::path& folder) {
  const std::string name = folder.filename();
  std::int16_t id = 0;
  std::from_chars(name.data(), name.data() + name.size(), id);
  // A number too big for 16 bits leaves `id` at 0 and fails the first test. Comparing the text
  // refuses what parses only in part or in another spelling, such as "12a" or "007".
  if (id <= 0 || std::to_string(id) != name) throw SourceError(folder, 0, "a prize's id is a number from 1 to 32767");
  return id;
}

/// Adds `name`.cues as `name`.acb, having checked that it has the cues that the game plays.
void AddCueSheet(ArchiveWriter& archive, const fs::path& folder, const std::string& name,
                 const std::vector<std::string>& needed) {
  const fs::path source = folder / (name + ".cues");
  const std::vector<Cue> cues = RenderCues(source);
  // Only missing cues are refused; additional ones go into the sheet.
  for (const std::string& cue : needed) {
    if (std::ranges::count(cues, cue, &Cue::name) == 0) throw SourceError(source, 0, "there is no cue " + cue);
  }
  archive.Add(name + ".acb", BuildCueSheet(cues));
}

void AddCostumeBonus(ArchiveWriter& archive, const fs::path& folder, const Description& prize) {
  const bool hasAlarm = fs::exists(folder / "Alarm.cues");
  if (hasAlarm) AddCueSheet(archive, folder, "Alarm", {"Alarm"});

  const bool hasVoices =
      fs::exists(folder / "MelodyPlay.cues") || fs::exists(folder / "Result.cues") || fs::exists(folder / "Menu.cues");
  // One of the three voice files is enough to get here, and then all three sheets are rendered and
  // checked.
  if (hasVoices) {
    std::vector<std::string> playCues{"Full"};
    // Combo0 to Combo14 make 15 cues, 16 with "Full".
    for (int i = 0; i <= 14; ++i) playCues.push_back(fmt::format("Combo{}", i));
    AddCueSheet(archive, folder, "MelodyPlay", playCues);
    AddCueSheet(archive, folder, "Result", {"Clear", "Miss", "Full", "Best"});
    AddCueSheet(archive, folder, "Menu", {"Select"});
  }

  // Words fails on a missing key, so an absent one is turned into an empty list here.
  const auto songs = prize.Has("voice-songs") ? prize.Words("voice-songs") : std::vector<std::string>();
  archive.Add("Bonus.json",
              ToBytes(Json{{"isAlarm", hasAlarm}, {"isVoice", hasVoices}, {"voiceChangeId", songs}}.dump()));
}

Bytes BuildArchive(ArchiveWriter archive, int type, const fs::path& folder, const Description& prize,
                   const FolderPictures& pictures) {
  for (const PictureSet& set : PictureSets) {
    // The type is tested in the loop's condition, so sets of other types run zero times. A picture
    // that is missing from the folder ends the packing in Get.
    for (int i = 0; set.type == type && i < set.count; ++i) {
      const std::string name = fmt::format("{}_{}", set.prefix, i);
      archive.AddPicture(name, pictures.Get(name));
    }
  }
  if (type == SoundPrize) {
    AddCueSheet(archive, folder, "Tone", {"don", "katsu"});
  } else {
    archive.AddPicture(Icon, pictures.Get(Icon));
  }
  if (type == CostumePrize) AddCostumeBonus(archive, folder, prize);
  return archive.Finish();
}

Bytes DrawWallpaper(const fs::path& source, int width, int height) {
  // At a width of 960 the scale is 0.444, and 1920 units come to 853.3 pixels; the expected 854
  // therefore relies on the renderer rounding up.
  const Bytes png = RenderSvg(source, {.scale = width / 2160.0});
  // A PNG states its size in two big-endian numbers, from its 16th byte on.
  const auto number = [&](int at) { return png.at(at + 2) << 8 | png.at(at + 3); };
  if (number(16) != width || number(20) != height) throw SourceError(source, 0, "a wallpaper is 2160 by 1920 units");
  return png;
}

}  // namespace

Packed PackPrize(const fs::path& folder, const ArchiveCipher& cipher) {
  const int id = ReadId(folder);
  const Description prize(folder / "prize.txt", {"type", "name", "description", "song", "voice-songs"});
  const int type = prize.OneOf("type", Types);
  // The wallpaper is left out because DrawWallpaper renders it separately, at its own sizes.
  const FolderPictures pictures(folder, "wallpaper.svg");

  Files files;
  // Stores a file for the server and returns its path and size, with the path lacking the
  // "server/" prefix.
  const auto serve = [&](const std::string& file, const Bytes& bytes) {
    files["server/" + file] = bytes;
    return Json{{"file", file}, {"size", bytes.size()}};
  };
  Json entry{
      {"id", id}, {"type", type}, {"name", prize.Text("name")}, {"description", prize.OptionalText("description")}};
  entry["icon"] = serve(fmt::format("pictures/prizes/{}.png", id), pictures.Get(Icon))["file"];
  if (type == SongPrize) {
    // The file and size are filled in later, when LinkSongPrizes copies them from the song's
    // entry.
    entry["song"] = prize.Text("song");
  } else if (type == WallpaperPrize) {
    for (const auto& [width, height] : {std::pair(960, 854), std::pair(2160, 1920)}) {
      const std::string size = fmt::format("{}x{}", width, height);
      entry["sizes"][size] =
          serve(fmt::format("prizes/{}_{}.png", id, size), DrawWallpaper(folder / "wallpaper.svg", width, height));
    }
  } else {
    // The path and size land directly in the entry here, whereas a wallpaper has a pair of them
    // for each of its sizes.
    entry.update(
        serve(fmt::format("prizes/{}.cpk", id), BuildArchive(ArchiveWriter(cipher), type, folder, prize, pictures)));
  }
  return {files, entry.dump()};
}

}  // namespace pack
