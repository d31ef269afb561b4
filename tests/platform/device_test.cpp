/*
 * Exercises the clock, the browser and the storage, which are reached through their Current()
 * accessors. The fixture gives each test an engine app and a scratch folder of its own. Storage
 * needs Open on a folder before its directories can be used, so the tests that write open it
 * first.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/app.h"
#include "pack/frame/scratch.h"
#include "platform/clock.h"
#include "platform/storage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DeviceTest : public testing::Test {
 protected:
  engine::App _app;
  pack::Scratch _folder;
};

TEST_F(DeviceTest, TheClockRunsOnTheEnginesTime) {
  Clock& clock = Clock::Current();
  _app.Step(5);
  clock.SetUtcNow(DateTime(2024, 1, 1, 20));
  clock.SetUtcOffset(9h);
  _app.Step(3600);
  // The 5 seconds before SetUtcNow do not count: 20:00 plus 9 hours of offset is 05:00 on the 2nd,
  // and the 3600 seconds stepped since make it 06:00.
  EXPECT_EQ(clock.LocalNow(), DateTime(2024, 1, 2, 6));
}

TEST_F(DeviceTest, TheBrowserOpensOnlyWebAddresses) {
  Browser& browser = Browser::Current();
  for (const char* url : {"file:///etc/passwd", "market://details", "--help", "example.org", "javascript:1", ""}) {
    EXPECT_FALSE(browser.Open(url)) << url;
  }
  EXPECT_TRUE(browser.Open("https://example.org/a?b=c"));
  EXPECT_THAT(browser.Opened(), testing::ElementsAre("https://example.org/a?b=c"));

  browser.SetLocalServerPort(8123);
  EXPECT_EQ(browser.OutsideAddress("http://kelmo.localhost/web/a"), "http://127.0.0.1:8123/web/a");
  // The local host name must match as a whole; here it is just the start of another host, so the
  // address stays as it was.
  EXPECT_EQ(browser.OutsideAddress("http://kelmo.localhost.example.org/"), "http://kelmo.localhost.example.org/");
}

TEST_F(DeviceTest, StorageMustBeOpenedOnAUsableFolder) {
  EXPECT_THROW(Storage::Current().FilesDirectory(), std::system_error);
  std::ofstream(_folder / "file") << "in the way";
  EXPECT_THROW(Storage::Current().Open(_folder / "file"), std::system_error);
}

TEST_F(DeviceTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  Storage& storage = Storage::Current();
  storage.Open(_folder.Path());
  const fs::path file = storage.FilesDirectory() / "a.bin";
  const std::vector<std::uint8_t> old{1, 2, 3};
  storage.Write(file, old);

  using enum FileOperation;
  for (const FileOperation failing : {Create, Write, Sync, Rename}) {
    // Fails one operation per round with a full disk, so the write breaks off at a different step
    // each time.
    storage.SetFaultHook([&](FileOperation operation, const fs::path&) {
      if (operation == failing) throw std::system_error(ENOSPC, std::generic_category());
    });
    EXPECT_THROW(storage.Write(file, std::vector<std::uint8_t>{4}), std::system_error);
    EXPECT_EQ(storage.Read(file), old);
    // One entry means that no half-written helper file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.FilesDirectory()), {}), 1);
  }
}

TEST_F(DeviceTest, APictureCannotLeaveTheGallery) {
  Storage::Current().Open(_folder.Path());
  Storage::Current().SaveToGallery("../files/moon.png", std::vector<std::uint8_t>{1});
  EXPECT_TRUE(fs::exists(_folder / "gallery/moon.png"));
  EXPECT_TRUE(fs::is_empty(_folder / "files"));
}

}  // namespace
}  // namespace platform
