#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "data/save/record_file.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "pack/frame/scratch.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/storage.h"

namespace KELMO_APP {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// An app with settings, a clock and an empty data folder, but no scenes and no server.
class DataTest : public testing::Test {
 protected:
  DataTest() { Restart(); }

  /// A new launch on the same folder, before anything is loaded.
  void Restart() {
    _app.reset();
    _app.emplace();
    _app->SetErrorHook([](const std::string& message) { ADD_FAILURE() << message; });
    platform::Settings::Current() = platform::Settings::Load("config/local.json");
    platform::Storage::Current().Open(_folder.Path());
    platform::Clock::Current().SetUtcNow(DateTime(2023, 11, 5));
    platform::Clock::Current().SetUtcOffset(std::chrono::hours(9));
    SetTime("20240101120000");
  }

  static void SetTime(std::string_view digits) { AbsoluteTimer::UpdateConnectServerTime(digits); }
  static void Pass(double seconds) { App::Current().Step(seconds); }

  fs::path File(const std::string& name) const { return _folder.Path() / "files" / name; }
  void WriteFile(const std::string& name, std::string_view content) const {
    fs::create_directories(File(name).parent_path());
    std::ofstream(File(name), std::ios::binary) << content;
  }
  std::string ReadText(const std::string& name) const { return std::string(AsText(ReadFile(File(name)))); }
  /// The names in the files directory that begin so.
  std::set<std::string> Files(std::string_view prefix = "") const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(File(""))) {
      if (const std::string name = entry.path().filename(); name.starts_with(prefix)) names.insert(name);
    }
    return names;
  }

 private:
  pack::Scratch _folder;
  std::optional<App> _app;
};

}  // namespace KELMO_APP
