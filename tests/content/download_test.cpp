/*
 * Runs the downloaders for songs, auditions, wallpapers, event pictures and the calibration song
 * against a local server that can be told to cut, refuse or replace answers. For a song, the
 * downloader asks for an address through a callback, the answer is turned into an order, and the
 * transfer follows. The tests then look at the counters, the texts on screen, the server's request
 * log and the bytes on the device. The rule behind most of them is that a file appears under its
 * final name only when it is whole, and that a failure leaves the older file as it was.
 */
#include "content/download/download_executor.h"
#include "content/download/melody_download_executor_base.h"
#include "content/download/system_data_downloader.h"
#include "content/download/wallpaper_download_checker.h"
#include "content/event/event_downloaders.h"
#include "content/song/melody_attribute_cache.h"
#include "content/song/melody_cpk_checker.h"
#include "data/event/event_texture_cache.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "engine/http/http_client.h"
#include "framework/dialog/dialog_driver.h"
#include "network/api/melody/melody_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "tests/content/content_fixture.h"

namespace KELMO_APP {
namespace {

using namespace testing;

constexpr const char* DownloadError = "楽曲ダウンロード中にエラーが発生しました。";
constexpr const char* Overlay = "ダウンロード中";

class Downloads : public ContentTest {
 protected:
  Downloads() {
    GoOnline();
    // Passes the address and size from the server on to the downloader. When the request fails
    // nothing is ordered, and the downloader has to end the run by itself.
    downloader.OnDownloadRequest = [this](const std::string& id) {
      NetworkConnecter::Instance().RequestOrder(InitialMelodyDownloadRequest(id), [this](const auto* answer) {
        if (answer && answer->IsRequestSuccess())
          downloader.DownloadOrder(answer->Entry().url, answer->Entry().file_size);
      });
    };
    downloader.OnDownloadSuccess = [this] { ++successes; };
    downloader.OnDownloadCompleted = [this] { ++completions; };
  }

  // Returns when the run is over, whether it succeeded or not. `registeredSize` may differ on
  // purpose from the size the server gives.
  void DownloadFirst(int registeredSize) {
    downloader.Register("first", registeredSize);
    downloader.DownloadTo(true);
    RunUntil([&] { return !downloader.IsDownloading(); });
  }

  // The two titles differ in length, so the archives differ in content and a check can tell which
  // one is on the device.
  const Bytes oldSong = SongArchive("old").Finish();
  const Bytes song = SongArchive("a longer and newer title").Finish();
  const int size = static_cast<int>(song.size());
  // Member initialisers run before the constructor's body, so the song is already in place when
  // GoOnline starts the server.
  const std::string url = Serve("songs/first.cpk", song);
  // Belongs to the running app, so the reference must not be used after another Launch.
  MelodyDownloader& downloader = Instantiate(MelodyDownloaderTemplate, App::Root());
  int successes = 0;
  int completions = 0;
};

TEST_F(Downloads, TwoCutTransfersAreRetriedSilentlyAndTheSongIsListedAfterARestart) {
  // The first two transfers break off and the third goes through. Together they count as one
  // success.
  server->Inject({.target = "/songs/", .count = 2, .cut = true});
  DownloadFirst(size);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Showing(Overlay), 0);
  EXPECT_THAT(FilesOnDevice("dlc"), ElementsAre("first.cpk"));
  EXPECT_EQ(ReadFile(OnDevice("dlc/first.cpk")), song);

  // With the server gone, the song can only be listed from what is on disk.
  server.reset();
  Launch();
  Await(MelodyAttributeCache::Instance().LoadUncachedAsync());
  EXPECT_TRUE(MelodyAttributeCache::Instance().HasMelody("first") && MelodyCPKChecker::IsEnabledCPK("first"));
}

TEST_F(Downloads, AThirdCutTransferShowsOneDialogAndLeavesTheOldArchive) {
  Install("first", oldSong);
  // One cut more than the downloader puts up with, so the third one ends the run with the dialog.
  server->Inject({.target = "/songs/", .count = 3, .cut = true});
  DownloadFirst(size);
  EXPECT_EQ(Showing(DownloadError), 1);
  EXPECT_EQ(successes + completions, 0);
  EXPECT_EQ(ReadFile(OnDevice("dlc/first.cpk")), oldSong);
}

TEST_F(Downloads, AWrongSizeIsNeitherRetriedNorReportedAsComplete) {
  Install("first", oldSong);
  DownloadFirst(size + 1);
  // Leaves plenty of frames in which a late retry would show up in the request log.
  for (int frame = 0; frame < 90; ++frame) Step();
  EXPECT_EQ(RequestsFor("/songs/first.cpk"), 1);
  EXPECT_EQ(Showing("システムエラーが発生しました。"), 1);
  EXPECT_EQ(successes + completions, 0);
  EXPECT_THAT(FilesOnDevice("dlc"), ElementsAre("first.cpk"));
  EXPECT_EQ(ReadFile(OnDevice("dlc/first.cpk")), oldSong);

  // For an initial song, the size that comes with the address is the one that counts.
  Await(InitialMelodyCache::DownloadInitialMelody(OfflineStatus::Permission));
  DownloadFirst(size + 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Downloads, ARunWithoutAnAddressOrWithoutRoomEndsWithoutATransfer) {
  // Kept so that the real request can be wrapped and later restored.
  const auto ask = downloader.OnDownloadRequest;
  downloader.OnDownloadRequest = [](const std::string&) {};
  DownloadFirst(size);
  // Breaks off while the address is still on its way, so the answer comes too late to start a
  // transfer.
  downloader.OnDownloadRequest = [&](const std::string& id) {
    ask(id);
    downloader.ForceDisconnect();
  };
  DownloadFirst(size);
  EXPECT_EQ(Showing(Overlay), 0);
  EXPECT_FALSE(NoticeDialogDriver::Instance().IsEnabled());

  downloader.OnDownloadRequest = ask;
  // 100 MiB would hold this small song many times over, yet it is refused: the check asks for a
  // reserve beyond the file's size.
  platform::Storage::Current().SetAvailableBytes(100 << 20);
  DownloadFirst(size);
  EXPECT_EQ(Showing("端末の空き容量が足りない"), 1);
  EXPECT_EQ(RequestsFor("/songs/first.cpk") + completions, 0);
}

TEST_F(Downloads, TheQueueStopsAtItsFirstFailureAndStaysBusyUnlessReset) {
  CPKDownloadExecutor executor;
  // An empty queue counts as done.
  executor.ExecuteDownloads();
  EXPECT_TRUE(executor.IsDone());

  // A 204 answer carries no content, which makes the second of the three orders fail.
  server->Inject({.target = "/songs/empty", .status = 204});
  executor.RequestOrder(url, "a", size);
  executor.ExecuteDownloads();
  // Ordered while the queue is already running. A size of 0 means that none is known.
  executor.RequestOrder(Serve("songs/empty.cpk", song), "b", 0);
  executor.RequestOrder(url, "c", size);
  EXPECT_FALSE(Await(executor.ExecuteAsync()));
  EXPECT_EQ(executor.ErrorMessage(), "server status:[204]");
  // Running the queue again does not skip the failed order: it fails once more, and "c" behind it
  // is never fetched.
  EXPECT_FALSE(Await(executor.ExecuteAsync()) || executor.IsDone());
  EXPECT_THAT(FilesOnDevice("dlc"), AllOf(Contains("a.cpk"), Not(Contains("b.cpk")), Not(Contains("c.cpk"))));
}

TEST_F(Downloads, NeitherAnIdNorAnAddressCanReachOutsideTheFolder) {
  Put("x.cpk", oldSong);
  const auto fetch = [&](const std::string& address, const std::string& id) {
    CPKDownloadExecutor executor;
    executor.RequestOrder(address, id, 0);
    return Await(executor.ExecuteAsync());
  };
  // Only the server may be a source; an address on the device is refused even though the file
  // exists.
  EXPECT_FALSE(fetch("file://" + OnDevice("x.cpk").string(), "a"));
  // A step upwards, an absolute path, no id at all and an id with a null character inside. The
  // last needs its length spelled out, or the string would end after "a".
  for (const std::string& id : {std::string("../x"), OnDevice("x").string(), std::string(), std::string("a\0b", 3)}) {
    EXPECT_FALSE(fetch(url, id)) << id;
    EXPECT_FALSE(MelodyCPKChecker::IsExistCPK(id)) << id;
    // Removal must turn down the same ids, or it would delete the file outside the folder.
    MelodyAttributeCache::Instance().RemoveMelody(id);
  }
  EXPECT_EQ(ReadFile(OnDevice("x.cpk")), oldSong);
  EXPECT_EQ(RequestsFor("/songs/first.cpk"), 0);
}

TEST_F(Downloads, TransfersIntoOneFolderTakeTurnsAndOutliveCleanUpsAndTheirExecutors) {
  for (const auto& [id, bytes] : {std::pair("a", song), std::pair("b", oldSong)}) {
    // Destroyed at the end of each pass while its transfer may still be going on, which must not
    // stop the transfer.
    CPKDownloadExecutor executor;
    executor.RequestOrder(Serve(fmt::format("songs/{}.cpk", id), bytes), id, 0);
    executor.ExecuteDownloads();
  }
  // The clean-up comes after the transfers have ended but before the next frame can take up their
  // files, the moment at which it could delete a finished download.
  RunUntil([&] {
    App::Get<HttpClient>().WaitForTransfers();
    KelmoCoreCommonConstant::DeleteDownloadFile();
    return MelodyCPKChecker::IsExistCPK("b");
  });
  EXPECT_EQ(ReadFile(OnDevice("dlc/a.cpk")), song);
  EXPECT_EQ(ReadFile(OnDevice("dlc/b.cpk")), oldSong);
}

TEST_F(Downloads, AFailedAuditionNeitherReadsAsSuccessNorSpoilsTheNext) {
  auto& auditions = App::Root().Add<AuditionMelodyDownloadExecutorBase>(downloader);
  const auto isReset = [&] {
    // Stays empty until the callback has come, so that "not yet" is not confused with false.
    std::optional<bool> result;
    auditions.DownloadAudition(KelmoMelodyAttribute(InitialMelodyPack{.id = "first"}),
                               [&](bool reset) { result = reset; });
    RunUntil([&] { return result.has_value(); });
    return *result;
  };
  // The audition is not served yet, so the download fails, and failure is reported as true. Once
  // it is served, the same call gives false.
  EXPECT_TRUE(isReset());
  Serve("auditions/first.cpk", oldSong);
  EXPECT_FALSE(isReset());
  EXPECT_EQ(ReadFile(KelmoCoreCommonConstant::AuditionMelodyFilePath()), oldSong);
  EXPECT_FALSE(ErrorDialogDriver::Instance().IsEnabled());
}

TEST_F(Downloads, AWallpaperReachesTheGalleryOnlyWholeAndEachFailureHasItsText) {
  using Checker = WallpaperDownloadChecker;
  platform::Storage& storage = platform::Storage::Current();
  platform::Device& device = platform::Device::Current();
  PrizeDownloadExecutor executor;
  // Gives an empty text on success, so each case below compares a single value.
  const auto failure = [&] {
    executor.RequestOrder(url, "wall", size, PrizeType::Wallpaper);
    return Await(executor.ExecuteAsync()) ? "" : executor.ErrorMessage();
  };
  server->Inject({.target = "/songs/", .status = 404});
  EXPECT_EQ(failure(), Checker::CouldNotDownloadByOtherReason);
  // The limit lies between 10 and 11 MiB: the first is refused for lack of room, the second gets
  // as far as the storage fault.
  storage.SetAvailableBytes(10 << 20);
  EXPECT_EQ(failure(), Checker::CouldNotDownloadByOverCapacity);
  storage.SetAvailableBytes(11 << 20);
  storage.SetFaultHook([](auto, auto) { throw std::system_error(std::make_error_code(std::errc::io_error)); });
  EXPECT_EQ(failure(), Checker::CouldNotDownloadByExternalStorage);
  storage.SetFaultHook({});
  // Up to Android API level 28 the gallery needs a permission, which is denied here. From 29 on
  // the same refusal no longer matters.
  device = {.apiLevel = 28, .grantsPermissions = false};
  EXPECT_EQ(failure(), Checker::CouldNotDownloadByExternalStorage);
  EXPECT_TRUE(fs::is_empty(storage.GalleryDirectory()));

  device.apiLevel = 29;
  EXPECT_EQ(failure(), "");
  // The bytes are stored just as they came, so a song archive will do for a picture.
  EXPECT_EQ(ReadFile(storage.GalleryDirectory() / "wall.png"), song);
}

TEST_F(Downloads, AnEventSongIsFetchedOnceLentAndListedUnlessItIsUnreadableOrTheEventIsOver) {
  auto& event = Instantiate(EventMelodyDownloaderTemplate, App::Root());
  event.Initialize("yatai", "20990101000000");
  // The server's code 300 is how it says that the event is over, which is an error with the period
  // flag set.
  server->Inject({.target = "event_song_address", .code = 300});
  Await(event.DownloadTo("kaguya", size));
  EXPECT_TRUE(event.IsError() && event.IsPeriod());

  // The size given matches these three bytes, so the transfer succeeds and only reading the song
  // fails. It must not be lent then.
  Serve("songs/kaguya.cpk", {1, 2, 3});
  Await(event.DownloadTo("kaguya", 3));
  EXPECT_TRUE(event.IsError() && !event.IsPeriod());
  EXPECT_FALSE(UserInformation::PackMelodyProperty().IsMelodyId("kaguya"));

  Serve("songs/kaguya.cpk", song);
  // Empties the log, so that the count below covers only the next two calls, of which the second
  // finds the song already there.
  server->TakeRequests();
  Await(event.DownloadTo("kaguya", size));
  Await(event.DownloadTo("kaguya", size));
  EXPECT_FALSE(event.IsError());
  EXPECT_EQ(RequestsFor("/songs/kaguya.cpk"), 1);
  EXPECT_TRUE(MelodyAttributeCache::Instance().IsCached("kaguya"));
  EXPECT_FALSE(MelodyAttributeCache::Instance().CanPlay("kaguya", false));
  EXPECT_EQ(Showing(Overlay), 0);
}

TEST_F(Downloads, AnEventsPicturesAreFetchedWhenChangedOrDamaged) {
  pack::ArchiveWriter archive = NewArchive();
  archive.Add("TextureData.json", pack::ToBytes(R"({"prizeFront": ["front_rt"]})"));
  archive.AddPicture("front_rt", Picture());
  Serve("events/yatai.cpk", archive.Finish());
  auto& pictures = App::Root().Add<EventTextureDownloader>();
  // Gives the transfers of this call alone, because RequestsFor starts counting afresh each time.
  const auto transfers = [&](int updateTime, int lastUpdateTime) {
    Await(pictures.DownloadToAsync("yatai", updateTime, lastUpdateTime));
    return RequestsFor("/events/yatai.cpk");
  };
  // A last update of -1 stands for pictures that were never fetched.
  EXPECT_EQ(transfers(5, -1), 1);
  EXPECT_THAT(EventTextureCache::Instance().GetTexture("yatai", EventTextureCache::TextureType::Prize),
              ElementsAre(testing::Key(2)));
  EXPECT_EQ(transfers(5, 5), 0);
  EXPECT_EQ(transfers(6, 5), 1);
  EXPECT_FALSE(pictures.IsError());

  // The update times are equal, so the damaged file alone causes the transfer. One cut is enough
  // for an error here, as this downloader does not retry.
  fs::resize_file(OnDevice("Event/yatai.cpk"), 1);
  server->Inject({.target = "/events/", .cut = true});
  EXPECT_EQ(transfers(6, 6), 1);
  EXPECT_TRUE(pictures.IsError());
}

TEST_F(Downloads, TheCalibrationSongIsCopiedWholeOrNotAtAll) {
  SystemDataDownloader copier;
  // Only writing fails, so the copy breaks off at the device and not while reading the bundled
  // file.
  platform::Storage::Current().SetFaultHook([](platform::FileOperation operation, auto) {
    if (operation == platform::FileOperation::Write) throw std::system_error(std::make_error_code(std::errc::io_error));
  });
  // Stopped at once, without a frame in between, so the failure has to be noticed within Start.
  copier.Start(copier.Download()).Stop();
  EXPECT_TRUE(copier.IsDownloadError());
  EXPECT_EQ(Showing("システムデータの読み込みに失敗しました。"), 1);
  EXPECT_FALSE(MelodyCPKChecker::IsExistCPK("tmap4"));

  platform::Storage::Current().SetFaultHook({});
  // The same object is used again, so a new attempt has to clear the earlier error.
  Await(copier.Download());
  EXPECT_FALSE(copier.IsDownloadError());
  EXPECT_EQ(ReadFile(OnDevice("dlc/tmap4.cpk")), Resources::LoadBytes("Timing/tmap4.cpk"));
}

}  // namespace
}  // namespace KELMO_APP
