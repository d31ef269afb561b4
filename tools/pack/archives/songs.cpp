/*
 * Packs a song folder into the archive that is played and a short audition archive. PackSong first
 * checks "song.txt", then compiles the charts, because the number of stars, the limit of the
 * preview and the least length of the music all depend on them. The optional stage adds pictures
 * and animations. Charts and song data are written as enciphered MessagePack, the music as a plain
 * cue sheet.
 */
#include <cstdio>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include "kelmocore/chart.h"
#include "kelmocore/chart_compiler.h"
#include "pack/archives/archives.h"
#include "pack/archives/description.h"
#include "pack/sounds/cue_sheet.h"
#include "pack/sounds/music.h"
#include "vimlo/animation_compiler.h"

namespace pack {
namespace {

constexpr int AuditionMs = 15000;
/// Marks art that spans the full 1136 units.
constexpr int WideStageFlag = 4;

// The numbers go into both "Info.btas" and the manifest; no word stands for 5.
constexpr Description::Choice Genres[] = {{"pop", 0},      {"anime", 1}, {"variety", 2},  {"classic", 3},
                                          {"original", 4}, {"game", 6},  {"children", 7}, {"vocal", 8}};
// No numbers are given because OneOf is called on these only to check the word; the manifest holds
// the word itself.
constexpr Description::Choice Roles[] = {{"initial"}, {"catalogue"}, {"recommended"}, {"stamp"},
                                         {"pack"},    {"prize"},     {"event"},       {"calibration"}};

/// A stage part as "Anim.btas" holds it: type, picture count, flags and animation.
using Part = std::tuple<int, std::size_t, int, Bytes>;

struct PartKind {
  std::string_view name;
  int type;
};

// A name gives both the source file and the entries: "dancer.anim" and "Textures/dancer_0".
constexpr PartKind AnimatedParts[] = {{"dancer", 0}, {"chibi", 1}, {"bg", 2}, {"donbg", 3}, {"fever", 4}};
constexpr PartKind Drum{"kelmo", 5};

// The two lists run in parallel, with one element per course; the length is that of the longest
// course.
struct Courses {
  std::vector<Bytes> charts;
  std::vector<bool> branches;
  float lengthMs = 0;
};

Bytes ToMessagePack(const auto& value) {
  msgpack::sbuffer buffer;
  msgpack::pack(buffer, value);
  return {buffer.data(), buffer.data() + buffer.size()};
}

/// Runs a compiler over a file, putting the file's name to a mistake's "line N: ".
template <class Error>
auto Compile(const fs::path& file, auto compiler) try {
  return compiler(ReadText(file));
} catch (const Error& error) {
  const std::string_view message = error.what();
  throw SourceError(file, error.line, message.substr(message.find(": ") + 2));
}

Courses ReadCourses(const fs::path& file) {
  Courses courses{Compile<kelmocore::CompileError>(file, kelmocore::CompileCharts)};
  for (const Bytes& bytes : courses.charts) {
    // The compiled bytes are decoded again to learn whether the course forks and how long it is.
    const auto chart = kelmocore::Chart::Decode(bytes);
    courses.branches.push_back(!chart.forks.empty());
    courses.lengthMs = std::max(courses.lengthMs, chart.length);
  }
  return courses;
}

std::vector<int> ReadStars(const Description& song, std::size_t courseCount) {
  const std::vector<double> stars = song.Numbers("stars", 1, 10);
  if (stars.size() != courseCount) song.Fail("stars", fmt::format("needs a level for each of {} courses", courseCount));
  return {stars.begin(), stars.end()};
}

int ReadReleaseDate(const Description& song) {
  if (!song.Has("released")) return 0;
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  const std::string& text = song.Text("released");
  // Whatever cannot be read stays 0, and a month or day of 0 fails the check below.
  std::sscanf(text.c_str(), "%4d-%2u-%2u", &year, &month, &day);
  const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
  // ok() refuses days that do not exist, such as 2021-02-30. Writing the date out again and
  // comparing refuses other spellings, such as "2021-7-17", and trailing text.
  if (!date.ok() || text != fmt::format("{:04}-{:02}-{:02}", year, month, day)) {
    song.Fail("released", "is a date such as 2021-07-17");
  }
  // 2021-07-17 becomes 20210000 + 717 = 20210717.
  return year * 10000 + static_cast<int>(month * 100 + day);
}

/// Adds the pictures of a song's own stage to the archive, and gives its parts.
std::vector<Part> PackStage(const fs::path& folder, ArchiveWriter& archive) {
  // Without a stage folder there are no pictures and no animations, so the list of parts stays
  // empty.
  const FolderPictures pictures(folder);
  std::vector<Part> parts;
  const auto add = [&](const PartKind& kind, const std::vector<std::string>& names, Bytes animation) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Entries are numbered by position in the list, whatever the SVG is called: the third
      // picture of "dancer.anim" becomes "Textures/dancer_2".
      archive.AddPicture(fmt::format("Textures/{}_{}", kind.name, i), pictures.Get(names[i]));
    }
    parts.emplace_back(kind.type, names.size(), WideStageFlag, std::move(animation));
  };
  for (const PartKind& kind : AnimatedParts) {
    const fs::path source = folder / fmt::format("{}.anim", kind.name);
    if (!fs::exists(source)) continue;
    auto animation = Compile<vimlo::CompileError>(source, vimlo::CompileAnimation);
    add(kind, animation.pictures, std::move(animation.bytes));
  }
  // The first picture decides whether there is a drum; once it exists, Get insists on the other
  // two. The drum has no animation, so its bytes are empty.
  if (pictures.All().contains("kelmo_0")) add(Drum, {"kelmo_0", "kelmo_1", "kelmo_2"}, {});
  return parts;
}

}  // namespace

Packed PackSong(const fs::path& folder, const ArchiveCipher& cipher) {
  const std::string id = folder.filename();
  const Description song(folder / "song.txt", {"title", "subtitle", "reading", "genre", "released", "role", "stars",
                                               "preview", "delay", "new", "rights"});
  // Called for its check alone: an unknown role fails here.
  song.OneOf("role", Roles);
  const bool isCalibration = song.Text("role") == "calibration";
  const int genre = song.OneOf("genre", Genres);
  const int released = ReadReleaseDate(song);
  const int delay = song.Has("delay") ? static_cast<int>(song.Number("delay", -500, 500)) : 0;

  const Courses courses = ReadCourses(folder / "notes.chart");
  if (courses.charts.size() < 4 && !isCalibration) {
    throw SourceError(folder / "notes.chart", 0, "a song has at least the courses easy, normal, hard and mania");
  }
  const std::vector<int> stars = ReadStars(song, courses.charts.size());
  // The preview is given in seconds, no later than the end of the longest course, and kept in
  // milliseconds: 12.5 becomes 12500.
  const int previewMs = static_cast<int>(song.Number("preview", 0, courses.lengthMs / 1000) * 1000);
  // The music is asked to last at least as long as the longest course.
  const Bytes music = RenderMusic(folder / "music.abc", {.minimumMs = static_cast<int>(courses.lengthMs)});

  ArchiveWriter archive(cipher);
  const std::vector<Part> parts = PackStage(folder / "stage", archive);
  // The tuple of one element puts the list of parts inside an outer array.
  archive.AddEnciphered("Anim.btas", ToMessagePack(std::tuple<std::vector<Part>>(parts)));
  // MessagePack stores a tuple as an array without names, so a value is known only by its place.
  // Adding, removing or moving one changes the format for whoever reads it.
  archive.AddEnciphered(
      "Info.btas",
      ToMessagePack(std::tuple(1, genre, delay, stars, 0, 0, std::vector<int>(), 0, released, 0, song.Text("title"),
                               song.Text("reading"), courses.charts, !parts.empty(), courses.branches, previewMs, id)));
  archive.Add(id + ".acb", BuildCueSheet({{id, music}}));
  const Bytes packed = archive.Finish();
  // The calibration song goes to "resources/" instead of "server/", and has neither an audition
  // nor a manifest entry.
  if (isCalibration) return {{{fmt::format("resources/Timing/{}.cpk", id), packed}}};

  const std::string file = fmt::format("songs/{}.cpk", id);
  const std::string auditionFile = fmt::format("auditions/{}.cpk", id);
  // The audition holds nothing but the cut music, under the same entry and cue names as in the
  // full archive.
  const Bytes audition = Zip({{id + ".acb", BuildCueSheet({{id, CutAudition(music, previewMs, AuditionMs)}})}});
  const nlohmann::ordered_json entry{
      {"id", id},
      {"role", song.Text("role")},
      {"title", song.Text("title")},
      {"subtitle", song.OptionalText("subtitle")},
      {"reading", song.Text("reading")},
      {"genre", genre},
      {"released", released},
      {"new", song.Flag("new")},
      {"rights", song.Flag("rights")},
      {"stars", stars},
      {"branches", courses.branches},
      {"file", file},
      {"size", packed.size()},
      {"audition", auditionFile},
  };
  return {{{"server/" + file, packed}, {"server/" + auditionFile, audition}}, entry.dump()};
}

}  // namespace pack
