/*
 * Plans one packing job per asset folder, and a last job that joins their manifest entries. Each
 * job returns its packed files plus a small entry file under "manifest/", which the manifest job
 * reads back from the output. Both sides find folders and name entry files through the same two
 * functions, which keeps them in step.
 */
#include "pack/archives/archives.h"

#include <nlohmann/json.hpp>

#include "pack/pictures/pictures.h"
#include "pack/sounds/music.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

struct Kind {
  // Serves as the folder below the assets, as the key in the manifest and as a part of the entry
  // file's path.
  const char* name;
  Packed (*pack)(const fs::path&, const ArchiveCipher&);
};

constexpr Kind Kinds[] = {{"songs", PackSong}, {"prizes", PackPrize}, {"events", PackEvent}};
constexpr const char* CodeFolder = "tools/pack/archives";

std::set<fs::path> SourceFolders(const fs::path& assets, const Kind& kind) {
  // Directory iteration has no fixed order; the set sorts the folders, and with them the manifest.
  std::set<fs::path> folders;
  if (!fs::is_directory(assets / kind.name)) return folders;
  for (const auto& entry : fs::directory_iterator(assets / kind.name)) {
    if (entry.is_directory()) folders.insert(entry.path());
  }
  return folders;
}

/// Where a folder's manifest entry is kept, so that the manifest can be made again without repacking it.
fs::path EntryFile(const Kind& kind, const fs::path& folder) {
  return fmt::format("manifest/{}/{}.json", kind.name, folder.filename().string());
}

// The folder's name ends up in output paths and as the manifest's id. "song1" passes, "Song1"
// fails at its capital.
void RequireId(const fs::path& folder) {
  if (folder.filename().string().find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos) {
    throw SourceError(folder, 0, "an id has only lower-case letters and digits");
  }
}

/// A song prize has no file of its own: it is the song's archive.
void LinkSongPrizes(Json& manifest, const fs::path& assets) {
  for (Json& prize : manifest["prizes"]) {
    if (!prize.contains("song")) continue;
    const Json& songs = manifest.at("songs");
    const auto song = std::ranges::find(songs, prize["song"], [](const Json& entry) { return entry.at("id"); });
    // Finding the id is not enough: a song with another role, such as "initial", cannot be a
    // prize.
    if (song == songs.end() || song->at("role") != "prize") {
      throw SourceError(assets / "prizes" / prize["id"].dump() / "prize.txt", 0,
                        fmt::format("there is no song {} with the role \"prize\"", prize["song"].dump()));
    }
    prize["file"] = song->at("file");
    prize["size"] = song->at("size");
  }
}

}  // namespace

std::vector<Job> ArchiveJobs(const fs::path& assets, const fs::path& settings) {
  std::vector<fs::path> shared{CodeFolder, settings, "src/kelmocore", "src/vimlo"};
  std::ranges::copy(PictureInputs(), std::back_inserter(shared));
  std::ranges::copy(SoundInputs(), std::back_inserter(shared));
  const ArchiveCipher cipher = ArchiveCipher::FromSettings(settings);

  std::vector<Job> jobs;
  for (const Kind& kind : Kinds) {
    for (const fs::path& folder : SourceFolders(assets, kind)) {
      // The captures are copies because the loop variables are gone by the time the job runs.
      jobs.push_back({folder, shared, [=] {
                        RequireId(folder);
                        Packed packed = kind.pack(folder, cipher);
                        // The calibration song leaves this text empty, so its entry file is
                        // written with no bytes.
                        packed.files[EntryFile(kind, folder)] = ToBytes(packed.manifestEntry);
                        return packed.files;
                      }});
      jobs.back().inputs.push_back(folder);
    }
  }
  return jobs;
}

Job ManifestJob(const fs::path& assets, const fs::path& output) {
  Job job{"manifest.json", {CodeFolder}};
  std::vector<std::pair<std::string, fs::path>> entries;
  for (const Kind& kind : Kinds) {
    for (const fs::path& folder : SourceFolders(assets, kind)) {
      // Only the paths are settled here; the files need not exist until the job is built.
      entries.emplace_back(kind.name, output / EntryFile(kind, folder));
      job.inputs.push_back(entries.back().second);
    }
  }
  job.build = [=] {
    Json manifest;
    // A kind without folders still gets an empty list, and LinkSongPrizes relies on "songs" being
    // there.
    for (const Kind& kind : Kinds) manifest[kind.name] = Json::array();
    for (const auto& [kind, file] : entries) {
      // A folder that failed to pack has been reported already; the calibration song has no entry.
      if (fs::exists(file) && !fs::is_empty(file)) manifest[kind].push_back(Json::parse(ReadText(file)));
    }
    // Linking waits until every entry is loaded, since a prize looks its song up in the finished
    // list.
    LinkSongPrizes(manifest, assets);
    return Files{{"server/manifest.json", ToBytes(manifest.dump(2) + "\n")}};
  };
  return job;
}

}  // namespace pack
