/*
 * Brings server answers or save files into the game and then works over everything that came of
 * them. AnswerTarget hands an answer to its endpoint's reader; SaveTarget writes one chosen file
 * into the data folder and loads the game from it. Both launch afresh for each run, because the
 * records are shared by the whole process. The save seeds are files written by a player whose
 * records were filled from a session's answers, so Seeds has to build and save that player before
 * it reads anything.
 */
#include "data/event/user_event_information.h"
#include "data/save/record_file.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "tests/fuzz/targets/answers.h"
#include "tests/fuzz/targets/harness.h"
#include "tests/fuzz/targets/session.h"
#include "tests/fuzz/targets/target.h"

namespace fuzz {
namespace {

using namespace KELMO_APP;

void UseEverything() {
  UsePlayerRecords();
  UseSongLists();
  // Comes last, so that the records as changed by the two calls above are written out and read
  // back over themselves.
  Json::Overwrite(Json::Write(UserInformation::Instance()), UserInformation::Instance());
}

/// An endpoint's name, a space and its answer.
class AnswerTarget : public Target {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds;
    // Run splits at the first space, so the endpoint must hold none, while the answer may hold as
    // many as it likes.
    for (const auto& [endpoint, fields, answer] : Session().Tour()) seeds.push_back(endpoint + " " + answer);
    return seeds;
  }

  bool Run(std::string_view input) override {
    _game.Launch();
    const std::string_view endpoint = TakeUntil(input, ' ');
    if (!TakeAnswer(endpoint, input)) return false;
    UseEverything();
    return true;
  }

 private:
  Game _game;
};

/// The choice of a file, of the main one's version and of whether to encipher; then the file's contents.
class SaveTarget : public Target {
 public:
  std::vector<std::string> Seeds() override {
    SaveBusyPlayer();
    std::vector<std::string> seeds;
    for (std::size_t file = 0; file < FileNames.size(); ++file) {
      Bytes sealed = ReadFile(PathOf(file));
      // The main file ends in a 4-byte version. It is cut off here because Run appends the chosen
      // one.
      if (file == MainFile) sealed.resize(sealed.size() - VersionSize);
      const auto add = [&](std::size_t version, bool isPlain, const Bytes& contents) {
        // The outermost choice is read first: file 0, version 0 and plain contents give the bytes
        // 0, 0 and 1 before the contents. Run has to take them in this order.
        seeds.push_back(WithChoice(file, WithChoice(version, WithChoice(isPlain, AsText(contents)))));
      };
      add(SaveData::NowSaveVersion, false, sealed);
      add(SaveData::NowSaveVersion, true, AES256CBC::DecryptSave(sealed));
      // The version is used for the main file alone, so only that file gets a seed with the oldest
      // one.
      if (file == MainFile) add(0, true, AES256CBC::DecryptSave(sealed));
    }
    return seeds;
  }

  bool Run(std::string_view input) override {
    _game.Launch();
    const std::size_t file = TakeChoice(input, FileNames.size());
    // One more than the current version, so that the current one can be chosen too.
    const std::size_t version = TakeChoice(input, SaveData::NowSaveVersion + 1);
    // A 1 means that the input is plain and is enciphered here, so changes reach the contents; a 0
    // takes the input as bytes already sealed.
    const Bytes sealed = TakeChoice(input, 2) ? AES256CBC::EncryptSave(AsBytes(input)) : pack::ToBytes(input);
    std::string contents(AsText(sealed));
    if (file == MainFile) {
      // The version goes in the lowest byte, with three zeros after it: version 3 becomes 3, 0, 0,
      // 0.
      contents += WithChoice(version, std::string(VersionSize - 1, '\0'));
    } else {
      // A side file is loaded together with the main one, so an intact main file of the fresh
      // player is put in place.
      SaveData::Instance().Save();
    }
    pack::WriteFile(PathOf(file), contents);

    // Loading a damaged main file would wait for the player, so the recovery's own reading of it is called instead.
    if (file == MainFile && !Accepts<std::runtime_error>([&] { Unseal(sealed, UserInformation::Instance()); })) {
      SaveData::SalvageUserKey(PathOf(file));
      return false;
    }
    _game.Await(SaveData::Instance().LoadAsync());
    SaveCacheData::Instance().Load();
    // A side file counts as accepted if loading left it there byte for byte. This is settled
    // before UseEverything, which changes records and could touch the files.
    const bool isKept = file == MainFile || (exists(PathOf(file)) && ReadFile(PathOf(file)) == sealed);
    UseEverything();
    return isKept;
  }

 private:
  // The position in this list is the choice byte, and MainFile has to point at the main file if
  // the order changes.
  static constexpr std::array FileNames{"SaveData.bin", "Cache.bin", "smr.bin", "event.bin", "eventAd.bin"};
  static constexpr std::size_t MainFile = 0, VersionSize = 4;

  // The folder belongs to the storage that Launch opened, so a launch has to come first.
  static std::filesystem::path PathOf(std::size_t file) {
    return platform::Storage::Current().FilesDirectory() / FileNames.at(file);
  }

  /// Leaves something in every list of every file.
  void SaveBusyPlayer() {
    _game.Launch();
    for (const auto& [endpoint, fields, answer] : Session().Tour()) TakeAnswer(endpoint, answer);
    // Set after the answers have been taken, so that none of them can replace it.
    UserInformation::Property()._userKey = "0123456789abcdef";
    UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Event, "kaguya", "20240201000000", false);
    UserInformation::StampMelodyProperty().AddStampMelody("tourou", "20240201000000", false);
    UserInformation::DownloadMelodyProperty().SetDownloadRecord("neon", true);
    UserInformation::PrizeProperty().AddCostumeId("101");
    UserInformation::RankingProperty().SetUpdateRankingScore("neon", MelodyDifficulty::Hard, {}, 1'704'000'000);
    UserEventInformation::Property().AddEventPlayerStatus("yatai");
    SaveCacheData::SaveCPK().Add("neon", 1000, true);
    SaveCacheData::SavePrize().Add("101", 1000);
    SaveStampRecord::Property().CheckDateUpdate();
    SaveCollaboAdRecord::Property().CheckDateUpdate();

    // Each store is saved by its own call, since Seeds goes on to read every file in FileNames.
    SaveData::Instance().Save();
    SaveCacheData::Instance().Save();
    SaveStampRecord::Instance().Save();
    SaveEventData::Instance().Save();
    SaveCollaboAdRecord::Instance().Save();
  }

  Game _game;
};

}  // namespace

std::unique_ptr<Target> MakeAnswerTarget() { return std::make_unique<AnswerTarget>(); }
std::unique_ptr<Target> MakeSaveTarget() { return std::make_unique<SaveTarget>(); }

}  // namespace fuzz
