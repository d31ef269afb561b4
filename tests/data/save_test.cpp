/*
 * Checks saving, start-up loading, repair and account take-over against files on disk. A test
 * first puts files in place, by saving the singletons or by writing sealed or damaged bytes.
 * Launch then restarts the game and starts the load, Press answers the dialogs at which it stops,
 * and the test compares the records in memory and the bytes on disk. For the crash tests a storage
 * hook breaks a chosen file operation, by an exception or by ending a forked child, and the next
 * Launch shows what was left.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "data/device/storage_handler.h"
#include "data/event/user_event_information.h"
#include "data/save/save_cache_data.h"
#include "data/save/side_files.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/input/back_key.h"
#include "framework/input/safe_area.h"
#include "tests/data/data_test.h"

namespace KELMO_APP {
namespace {

using testing::HasSubstr;

constexpr const char* Main = "SaveData.bin";
// A backup carries its Unix time in its name. 1699142400 is 2023/11/5 09:00:00 at UTC+9, where a
// test's clock starts, so a backup made before any Pass gets this name.
constexpr const char* FirstBackup = "_backup_1699142400.bin";

class SaveTest : public DataTest {
 protected:
  static std::string& UserKey() { return UserInformation::Property()._userKey; }

  static void SaveAccount(const std::string& key, bool isCreateBackup) {
    UserKey() = key;
    SaveData::Instance().Save(isCreateBackup);
  }

  // Builds a save file by hand: the encrypted JSON, then four bytes of which the first is the
  // version. 7 is what Save writes, so other values give older files or one that is too new.
  static std::string Sealed(std::string_view json, char version = 7) {
    return std::string(AsText(AES256CBC::EncryptSave(AsBytes(json)))) + std::string{version, 0, 0, 0};
  }

  /// A new launch that runs the start-up load until it ends or waits for the player.
  void Launch() {
    Restart();
    Node& root = App::Root();
    root.Add<CanvasGroupRegistersWatcher>();
    root.Add<SafeAreaObserver>();
    root.Add<BackKeyObserver>();
    NoticeDialogDriver::Build(root.AddChild("Notices"));
    ErrorDialogDriver::Build(root.AddChild("Errors"));
    // Start runs the load at once up to its first wait, so a test can ask IsLoaded or read a
    // dialog's text right after Launch.
    _load = root.Start(SaveData::Instance().LoadAsync());
  }
  bool IsLoaded() const { return !_load.IsRunning(); }

  static std::string Shown(const Node& node = App::Root()) {
    std::string shown;
    for (const Text* text : node.GetAllInChildren<Text>()) shown += text->GetText();
    return shown;
  }

  // The label must equal all the text in the button, line breaks included. A missing button ends
  // only this function; the calling test goes on.
  static void Press(const std::string& label) {
    Settle();
    const auto buttons = App::Root().GetAllInChildren<Button>();
    const auto button = std::ranges::find(buttons, label, [](Button* each) { return Shown(each->GetNode()); });
    ASSERT_NE(button, buttons.end()) << Shown();
    (*button)->Click();
    Settle();
  }

  static void Settle() {
    for (int frame = 0; frame < 6; ++frame) Pass(0.1);
  }

  /// Calls `fault` in place of each file operation from the given one on, counted from 0.
  static void FailFrom(int operation, std::function<void()> fault) {
    // The closure owns the count and lowers it at each call. From 2, two operations pass and the
    // third calls the fault, as do the later ones, since the count stays below zero.
    platform::Storage::Current().SetFaultHook([=](platform::FileOperation, const fs::path&) mutable {
      if (operation-- <= 0) fault();
    });
  }
  static void DiskFull() { throw std::system_error(ENOSPC, std::generic_category()); }

  /// Each runs `work` with a mishap at that file operation, and tells whether it got so far.
  static bool FillDiskDuring(const std::function<void()>& work, int operation) {
    bool happened = false;
    FailFrom(operation, [&] {
      happened = true;
      DiskFull();
    });
    // The work may let the error out or deal with it, so the flag, not the exception, tells
    // whether the fault was reached.
    try {
      work();
    } catch (const std::system_error&) {
      EXPECT_TRUE(happened);
    }
    return happened;
  }
  static bool KillDuring(const std::function<void()>& work, int operation) {
    // The child stops in the middle of its work while the parent's memory stays as it was, so only
    // the disk carries over what the child did. _exit runs no destructors or exit handlers, much
    // as in a kill. The wait keeps the parent from reading files that are still being written.
    if (fork() == 0) {
      FailFrom(operation, [] { _exit(1); });
      work();
      _exit(0);
    }
    int status = 0;
    wait(&status);
    return status != 0;
  }

 private:
  Handle _load;
};

TEST_F(SaveTest, TheRecordSurvivesARestartWithOneBackup) {
  UserInformation::Property()._userName = "めるぱー";
  UserInformation::Property()._isEnd = true;
  UserInformation::MelodyPlaySettingProperty()._bgmVolume = 3;
  UserInformation::FavoriteMelodyProperty().AddFavorite("neon");
  UserInformation::HiScoreProperty().SetHiScore({.Name = "neon", .Score = 5, .IsClear = true});
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Prize, "omikuji", "", true);
  SaveAccount("key", true);
  Pass(100);
  SaveAccount("key", true);
  EXPECT_THAT(Files(), ElementsAre(Main, "_backup_1699142500.bin"));
  EXPECT_THAT(ReadText(Main), testing::EndsWith(std::string{7, 0, 0, 0}));
  // _isEnd is true when this text is taken and false after the launch, yet the texts are equal:
  // the flag isn't part of the stored JSON.
  const std::string saved = Json::Write(UserInformation::Instance());

  Launch();
  EXPECT_TRUE(IsLoaded());
  EXPECT_EQ(Json::Write(UserInformation::Instance()), saved);
  EXPECT_TRUE(UserInformation::HiScoreProperty().IsClear("neon", MelodyDifficulty::Easy));
  EXPECT_FALSE(UserInformation::Property()._isEnd);
  EXPECT_THAT(Files(), ElementsAre(Main, FirstBackup));
}

// A member's name is its key, so renaming one would silently drop what players have stored under it.
TEST_F(SaveTest, TheStoredKeysAndDefaultsStayAsTheyAre) {
  const auto stored = nlohmann::ordered_json::parse(std::ifstream("tests/data/fresh_records.json"));
  EXPECT_EQ(Json::Write(UserInformation::Instance()), stored.at("SaveData.bin").dump());
  EXPECT_EQ(Json::Write(SaveStampRecord::Property()), stored.at("smr.bin").dump());
  EXPECT_EQ(Json::Write(SaveCollaboAdRecord::Property()), stored.at("eventAd.bin").dump());
}

TEST_F(SaveTest, OpenSslReadsTheFileWithSlicesOfTheSettings) {
  SaveAccount("key", false);
  const auto& keys = platform::Settings::Current().cipher;
  // head cuts off the four version bytes behind the cipher text. The key is 32 bytes of saveKey
  // from offset 14, the initial vector 16 bytes of saveIv from offset 29, both given in
  // hexadecimal.
  const std::string command = fmt::format("head -c -4 '{}' | openssl enc -d -aes-256-cbc -K {} -iv {} -out '{}'",
                                          File(Main).string(), ToLowerHex(AsBytes(keys.saveKey.substr(14, 32))),
                                          ToLowerHex(AsBytes(keys.saveIv.substr(29, 16))), File("plain").string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadText("plain"), Json::Write(UserInformation::Instance()));
}

// A missing main file isn't treated like a damaged one: the backup beside it isn't offered, and
// the stamp record goes back to its default too.
TEST_F(SaveTest, WithoutTheMainFileThePlayerIsNew) {
  SaveStampRecord::Property()._clearCounter = 1;
  SaveStampRecord::Instance().Save();
  SaveAccount("key", true);
  fs::remove(File(Main));
  Launch();
  EXPECT_TRUE(IsLoaded());
  EXPECT_EQ(UserKey(), "");
  EXPECT_EQ(SaveStampRecord::Property()._clearCounter, 0);
}

// Each round moves the fault one file operation further, until the work ends before its turn
// comes. The next launch must find the old account or the new one, without a dialog.
TEST_F(SaveTest, NoMishapAtAnyFileOperationLosesTheAccount) {
  const std::function<void()> works[] = {
      [] { SaveAccount("new", true); },
      [] { UserInformation::Instance().TakeOver({"new", "checksum"}); },
  };
  for (const auto& work : works) {
    for (const auto mishap : {FillDiskDuring, KillDuring}) {
      std::set<std::string> outcomes;
      bool happened = true;
      for (int operation = 0; happened; ++operation) {
        SaveStampRecord::Instance().Save();
        SaveAccount("old", true);
        Pass(10);
        happened = mishap(work, operation);
        // A mishap must leave a backup. A take-over that finishes leaves none, so the last round
        // is exempt.
        EXPECT_TRUE(SaveData::GetSaveBackupFilePath() || !happened) << operation;

        Launch();
        ASSERT_TRUE(IsLoaded()) << operation;
        EXPECT_EQ(Files("_backup_").size(), 1);
        // The last round had no mishap and would add "new" by itself, so it isn't counted. Both
        // names in the set thus show faults on either side of the point where the new account
        // takes hold.
        if (happened) outcomes.insert(UserKey());
      }
      EXPECT_THAT(outcomes, ElementsAre("new", "old"));
    }
  }
}

// The damage is of five kinds: cut within the cipher text, cut to four bytes, empty, a version
// above 7, and JSON that parses but has a number in place of an object. In the last, _passCode
// stands before the bad value, and its check shows that nothing half read stays in memory.
TEST_F(SaveTest, ADamagedFileIsRestoredFromTheNewestBackup) {
  const std::string half = R"({"_userProperty":{"_passCode":"half read"},"_hiScoreProperty":1})";
  const std::string good = Sealed(R"({"_userProperty":{"_userKey":"key"}})");
  for (const std::string& damaged :
       {good.substr(0, 30), good.substr(0, 4), std::string(), Sealed("{}", 8), Sealed(half)}) {
    WriteFile(Main, damaged);
    WriteFile(FirstBackup, good);
    // 999 is the older time but sorts after 1699142400 as text, so the backups must be compared as
    // numbers.
    WriteFile("_backup_999.bin", Sealed("{}"));
    Launch();
    EXPECT_THAT(Shown(),
                HasSubstr("セーブデータがこわれています。\n\n[2023/11/5 09:00:00]\n\nのバックアップから起動します。"));
    Press("ＯＫ");
    EXPECT_TRUE(IsLoaded());
    EXPECT_EQ(UserKey(), "key");
    EXPECT_EQ(UserInformation::Property()._passCode, "");
    EXPECT_EQ(ReadText(Main), good);
  }
}

// "copy" is no number, and 9000000000000000000 fits in 64 bits but lies far beyond any calendar
// date. The message then leaves the date out and still offers the backup.
TEST_F(SaveTest, ABackupWhoseNameTellsNoDateStillServes) {
  for (const char* name : {"_backup_copy.bin", "_backup_9000000000000000000.bin"}) {
    SaveData::Instance().Delete();
    WriteFile(Main, "damaged");
    WriteFile(name, Sealed("{}"));
    Launch();
    EXPECT_THAT(Shown(), HasSubstr("。\nバックアップから起動します。"));
  }
}

TEST_F(SaveTest, AGoodBackupOutlivesAFailureToCopyItBack) {
  SaveAccount("key", true);
  const std::string good = ReadText(FirstBackup);
  WriteFile(Main, "damaged");
  Launch();
  // Set after the launch, so that the main file is first read and found damaged, and the error
  // hits only the copying back.
  platform::Storage::Current().SetFaultHook([](platform::FileOperation, const fs::path& path) {
    if (path.filename() == Main) DiskFull();
  });
  Press("ＯＫ");
  EXPECT_TRUE(IsLoaded());
  EXPECT_EQ(UserKey(), "key");
  EXPECT_EQ(ReadText(FirstBackup), good);
}

TEST_F(SaveTest, TheKeyIsSalvagedFromBrokenJson) {
  const std::string broken = Sealed(R"({"_userProperty":{"_userKey":"key","_userN)");
  WriteFile(Main, broken);
  WriteFile("dlc/neon.cpk", "song");
  Launch();
  Press("ケルモ番から復元");
  EXPECT_TRUE(fs::is_empty(File("dlc")));
  Launch();
  EXPECT_EQ(UserKey(), "key");
  EXPECT_FALSE(UserInformation::Property()._isKelmoBanRestoration);

  WriteFile(Main, "damaged");
  // Now the key is only in the backup, whose JSON is broken too. Accepting the backup therefore
  // fails, and the main file must stay as it is until the player chooses the next way.
  WriteFile(FirstBackup, broken);
  Launch();
  Press("ＯＫ");
  EXPECT_EQ(ReadText(Main), "damaged");
  Press("引き継ぎデータ\nから復元");
  EXPECT_TRUE(IsLoaded());
  EXPECT_TRUE(UserInformation::Instance().IsTakeOverAndRestore());
  EXPECT_TRUE(UserInformation::Property()._isKelmoBanRestoration);
  EXPECT_EQ(SaveData::SalvageUserKey(File(Main)), "key");
  EXPECT_EQ(ReadFile(File(Main)), ReadFile(SaveData::GetSaveBackupFilePath().value()));
}

TEST_F(SaveTest, AKillDuringTheSalvageLeavesTheKeyOnTheDisk) {
  int operation = 0;
  for (bool wasKilled = true; wasKilled; ++operation) {
    SaveData::Instance().Delete();
    SaveStampRecord::Instance().Save();
    WriteFile(Main, Sealed(R"({"_userProperty":{"_userKey":"key","_userN)"));
    Launch();
    // The count starts in the child after Launch, so only the file operations of the salvage are
    // hit.
    wasKilled = KillDuring([] { Press("ケルモ番から復元"); }, operation);
    EXPECT_EQ(SaveData::SalvageUserKey(File(Main)), "key") << operation;
  }
  // The loop also adds one after the round without a kill, so more than 5 means at least five
  // kills, at operations 0 to 4. A salvage that hardly touched the disk would fail here.
  EXPECT_GT(operation, 5);
}

TEST_F(SaveTest, WithNothingToSalvageThePlayerStartsAnew) {
  for (const std::string& damaged : {std::string(36, 'x'), Sealed(R"({"_userKey":"",)")}) {
    WriteFile(Main, damaged);
    Launch();
    Press("新規ユーザー作成");
    EXPECT_TRUE(IsLoaded());
    EXPECT_THAT(Files(), IsEmpty());
  }
}

// A file gets only the steps of versions above its own. One of version 5 keeps its songs as
// stored, has the tutorial marked as finished and loses the imc directory.
TEST_F(SaveTest, OlderFilesTakeTheStepsThatTheyLack) {
  const std::string json = R"({"_gone":1,"_packMelodyProperty":{"_packMelodyInformations":[
      {"_melodyId":"dondo"},{"_melodyId":"natsu","_expirationDate":"20240101000000"},{"_melodyId":"other"}]}})";
  for (char version = 0; version <= 7; ++version) {
    SCOPED_TRACE(int{version});
    WriteFile(Main, Sealed(json, version));
    WriteFile("imc/picture.png", "x");
    Launch();
    const auto songs = UserInformation::PackMelodyProperty().MelodyAttributes();
    EXPECT_EQ(songs.at(0)->_category == MelodyCategory::Prize, version < 5);
    EXPECT_EQ(songs.at(1)->IsCollaboMelody(), version < 5);
    EXPECT_TRUE(songs.at(2)->IsPackMelody());
    EXPECT_EQ(UserInformation::Property()._haveFinishedTutorial, version < 6);
    EXPECT_EQ(fs::exists(File("imc")), version == 7);
    EXPECT_THAT(ReadText(FirstBackup), testing::EndsWith(std::string{7, 0, 0, 0}));
  }
}

TEST_F(SaveTest, ATakeOverLeavesNothingOfTheOldAccount) {
  UserInformation::FavoriteMelodyProperty().AddFavorite("neon");
  UserEventInformation::Property().AddEventPlayerStatus("moon");
  SaveAccount("old", true);
  SaveCacheData::Instance().Save(GetPrizeListEntry{.prize_list = std::vector<PrizeList>{{.pid = 101}}});
  SaveStampRecord::Instance().Save();
  SaveEventData::Instance().Save();
  SaveCollaboAdRecord::Instance().Save();
  WriteFile("prize/skin/201.cpk", "prize");

  UserInformation::Instance().TakeOver({"new", "checksum"});
  // The backup, Cache.bin, smr.bin and event.bin are gone, while eventAd.bin stays and the prize
  // directory is emptied but kept.
  EXPECT_THAT(Files(), ElementsAre(Main, "eventAd.bin", "prize"));
  EXPECT_TRUE(fs::is_empty(File("prize")));
  EXPECT_EQ(UserInformation::Instance().Checksum(), "checksum");
  EXPECT_EQ(SaveCacheData::GetPrizeList().prize_list, std::nullopt);
  EXPECT_FALSE(UserEventInformation::Property().HasPlayerStatus("moon"));

  Launch();
  EXPECT_EQ(UserKey(), "new");
  EXPECT_TRUE(UserInformation::Property().TutorialCompleted() && UserInformation::Property()._isScoreMergerd);
  EXPECT_THAT(UserInformation::FavoriteMelodyProperty().Favorites(), IsEmpty());
}

// Launch replaces three of the files by sealed default records and asks nothing. Cache.bin has its
// own load, called here, which leaves no file behind.
TEST_F(SaveTest, DamagedSideFilesAreReplacedWithoutAWord) {
  SaveAccount("key", false);
  for (const char* name : {"Cache.bin", "smr.bin", "event.bin", "eventAd.bin"}) WriteFile(name, "x");
  Launch();
  SaveCacheData::Instance().Load();
  EXPECT_TRUE(IsLoaded());
  EXPECT_FALSE(SaveCacheData::IsSaveFileExist());
  EXPECT_EQ(ReadFile(File("smr.bin")), Seal(StampCardRecordProperty()));
  EXPECT_EQ(ReadFile(File("event.bin")), Seal(UserEventInformation()));
  EXPECT_EQ(ReadFile(File("eventAd.bin")), Seal(CollaboAdRecordProperty()));
}

TEST_F(SaveTest, TheCacheTellsAnEmptyCatalogueFromNone) {
  SaveCacheData::SaveCPK().Add("neon", 123, false);
  SaveCacheData::Instance().Save();
  EXPECT_FALSE(SaveCacheData::SaveCPK().IsUpdate());
  Restart();
  SaveCacheData::Instance().Load();
  EXPECT_EQ(SaveCacheData::SaveCPK().GetFileSize("neon"), 123);
  EXPECT_FALSE(SaveCacheData::Instance().HasSubscriptionMelodiesCached());

  // No list and an empty list are different answers: only the second counts as cached, and the
  // file keeps that difference over a restart.
  SaveCacheData::Instance().Save(MelodyListDownloadEntry());
  EXPECT_FALSE(SaveCacheData::Instance().HasSubscriptionMelodiesCached()) << "an answer without songs";
  SaveCacheData::Instance().Save(MelodyListDownloadEntry{.music_pack = std::vector<SubscriptionMelodyMusicPack>()});
  Restart();
  SaveCacheData::Instance().Load();
  EXPECT_TRUE(SaveCacheData::Instance().HasSubscriptionMelodiesCached());
}

TEST_F(SaveTest, SongDataIsWrittenOnlyWhenItChanged) {
  auto& cache = SaveCacheData::Instance();
  cache.SaveIfNeeded({.music_info = {{.id = "a"}}, .update_day = "1"});
  // remove returns true only if there was a file, so this proves that the first call wrote one.
  // The second call changes just update_day, which is kept in memory without a write. The third
  // adds a song to the first and is written; it gives no day, so "2" stays.
  EXPECT_TRUE(fs::remove(File("Cache.bin")));
  cache.SaveIfNeeded({.update_day = "2"});
  EXPECT_FALSE(cache.IsSaveFileExist());
  cache.SaveIfNeeded({.music_info = {{.id = "b"}}});
  EXPECT_TRUE(cache.IsSaveFileExist());
  EXPECT_EQ(cache.MelodyExpansionData().music_info.size(), 2);
  EXPECT_EQ(cache.MelodyExpansionData().update_day, "2");
}

TEST_F(SaveTest, ADownloadMustLeave500Megabytes) {
  Launch();
  // With exactly 500 MB free, a size one byte short of 1 MB passes, so a part of a megabyte isn't
  // counted. A full one would leave 499 MB and is refused with a notice, which needs the drivers
  // that Launch builds.
  platform::Storage::Current().SetAvailableBytes(500 * StorageSizeChecker::Megabytes);
  EXPECT_TRUE(StorageSizeChecker::CanDownloadInStorage(StorageSizeChecker::Megabytes - 1));
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(StorageSizeChecker::CanDownloadInStorage(StorageSizeChecker::Megabytes));
  EXPECT_THAT(Shown(), HasSubstr("端末の空き容量が足りない為"));
}

}  // namespace
}  // namespace KELMO_APP
