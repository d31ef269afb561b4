/*
 * Boots the app's services without a scene on a scratch folder, drives them frame by frame, and
 * makes the archives and server files the tests work with. The constructor calls Launch; GoOnline
 * comes after it, because it needs the running app's HTTP client and user data. Await and RunUntil
 * both advance the app through Step, which lets transfers finish before each frame. The scratch
 * folder outlives the app, so a second Launch finds the files and saves of the first.
 */
#include "tests/content/content_fixture.h"

#include <msgpack.hpp>

#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "engine/http/http_client.h"
#include "framework/environment/application_screen.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/api/account/account_requests.h"
#include "network/connection/network_connecter.h"
#include "pack/sounds/cue_sheet.h"
#include "pack/sounds/sound.h"
#include "platform/settings.h"
#include "platform/storage.h"

namespace KELMO_APP {
namespace {

constexpr const char* SettingsFile = "config/local.json";

// The song and event files named here do not exist until a test serves them, so each test picks
// their bytes or leaves them missing.
constexpr std::string_view Manifest = R"({
  "songs": [
    {"id": "first", "role": "initial", "title": "一", "reading": "いち", "genre": 1, "stars": [1, 2, 3, 4],
     "branches": [false, false, false, false], "file": "songs/first.cpk", "audition": "auditions/first.cpk"},
    {"id": "kaguya", "role": "event", "title": "姫", "reading": "ひめ", "genre": 1, "stars": [1, 2, 3, 4],
     "branches": [false, false, false, false], "file": "songs/kaguya.cpk"}],
  "prizes": [],
  "events": [{"id": "yatai", "file": "events/yatai.cpk"}]})";

}  // namespace

void ContentTest::Launch() {
  app.reset();
  app.emplace();
  // Turns an error reported by the app into a test failure, even where the test itself checks
  // nothing of the kind.
  app->SetErrorHook([](const std::string& message) { ADD_FAILURE() << message; });
  platform::Settings::Current() = platform::Settings::Load(SettingsFile);
  platform::Storage::Current().Open(scratch / "data");
  // 4 GiB, so that checks for free space do not depend on the machine. The 64-bit type is needed
  // because the shift would overflow an int.
  platform::Storage::Current().SetAvailableBytes(std::int64_t{1} << 32);
  ApplicationScreenThrottle::OnBoot();
  // Disabled, the root never builds the first scene.
  Instantiate(RootManager::Build, App::Root()).SetEnabled(false);
  Instantiate(NetworkConnecter::Build, App::Root());
  AbsoluteTimer::UpdateConnectTerminalTime();
  Await(SaveData::Instance().LoadAsync());
  SaveCacheData::Instance().Load();
}

void ContentTest::GoOnline() {
  // Written before the server starts, so that it is there whenever the server reads it.
  Serve("manifest.json", pack::ToBytes(Manifest));
  server.emplace(server::Options{scratch / "server", SettingsFile, scratch / "served"});
  // The port is known only once the server runs, so the host name is pointed at it afterwards.
  App::Get<HttpClient>().SetHostAlias("kelmo.localhost", server->Port());
  const auto account = Await(NetworkConnecter::Instance().Send(UserRegisterRequest("tester")));
  UserInformation::Property()._userKey = account.value().Entry().user_key;
}

// Waiting first means that an answer is in by the next frame, which keeps frame counts independent
// of network speed.
void ContentTest::Step() {
  App::Get<HttpClient>().WaitForTransfers();
  app->Step();
}

// The condition is checked before the first frame, so one that already holds costs no step. After
// 1000 frames it throws instead of hanging.
void ContentTest::RunUntil(const std::function<bool()>& test) {
  for (int frame = 0; !test(); ++frame) {
    if (frame == 1000) throw std::runtime_error("the wait never ended");
    Step();
  }
}

void ContentTest::AwaitDone(Task<> task) {
  // Takes its data as parameters, not captures: a coroutine keeps copies of its parameters, but
  // its captures would die with the lambda.
  constexpr auto keepError = [](Task<> source, std::exception_ptr* error) -> Task<> {
    try {
      co_await source;
    } catch (...) {
      *error = std::current_exception();
    }
  };
  std::exception_ptr error;
  // Declared after `error` and so destroyed before it, which keeps the pointer given to the
  // routine valid even if RunUntil throws.
  Object scope;
  const Handle routine = scope.Start(keepError(std::move(task), &error));
  RunUntil([&] { return !routine.IsRunning(); });
  if (error) std::rethrow_exception(error);
}

// Counts labels, not occurrences, so a text found twice in one label counts once.
int ContentTest::Showing(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(App::Root().GetAllInChildren<Text>(), [&](const Text* label) {
    return label->GetText().find(text) != std::string::npos;
  }));
}

pack::ArchiveWriter ContentTest::NewArchive() {
  return pack::ArchiveWriter(pack::ArchiveCipher::FromSettings(SettingsFile));
}

pack::ArchiveWriter ContentTest::SongArchive(const std::string& title, std::vector<int> stars) {
  msgpack::sbuffer record;
  // The fields are known by position alone: moving or adding one shifts all that follow. The stars
  // are fourth, the date ninth and the sound file's name last.
  msgpack::pack(record, std::tuple(1, 3, -20, std::move(stars), 0, 0, msgpack::type::nil_t(), 0, 19991231, 0,
                                   "題" + title, std::string("だい"), std::vector<Bytes>(4, {1, 2}), false,
                                   std::vector<bool>(4), 1500, std::string("music")));
  pack::ArchiveWriter archive = NewArchive();
  archive.AddEnciphered("Info.btas", {record.data(), record.data() + record.size()});
  return archive;
}

// Needs rsvg-convert on the machine. The width is what tells one picture from another.
Bytes ContentTest::Picture(int width) {
  const pack::Scratch folder;
  pack::WriteFile(folder / "a.svg",
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="1"/>)", width));
  pack::RunTool({"rsvg-convert", folder / "a.svg", "-o", folder / "a.png"});
  return pack::ReadBytes(folder / "a.png");
}

Bytes ContentTest::CueSheet(const std::string& cue) {
  pack::Sound silence;
  silence.Resize(pack::SampleRate / 10);
  return pack::BuildCueSheet({{cue, pack::EncodeOgg(silence)}});
}

fs::path ContentTest::OnDevice(const std::string& path) { return platform::Storage::Current().FilesDirectory() / path; }

// Writes the file only. Nothing is recorded in the save, which is what sets it apart from Install.
void ContentTest::Put(const std::string& path, const Bytes& bytes) {
  pack::WriteFile(OnDevice(path), pack::AsText(bytes));
}

// Subfolders are included, but only the bare file names are returned.
std::vector<std::string> ContentTest::FilesOnDevice(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::path& file : pack::FilesBelow(OnDevice(folder))) names.push_back(file.filename());
  return names;
}

void ContentTest::Install(const std::string& melodyId, const Bytes& archive) {
  Put("dlc/" + melodyId + ".cpk", archive);
  SaveCacheData::SaveCPK().Add(melodyId, static_cast<int>(archive.size()), false);
}

std::string ContentTest::Serve(const std::string& path, const Bytes& bytes) const {
  pack::WriteFile(scratch / ("served/" + path), pack::AsText(bytes));
  return fmt::format("{}/{}", platform::Settings::LocalServer, path);
}

// Taking the requests empties the whole log, so asking about a second name right afterwards finds
// nothing from before. Needs GoOnline first.
int ContentTest::RequestsFor(const std::string& name) {
  return static_cast<int>(std::ranges::count(server->TakeRequests(), name, &server::ReceivedRequest::name));
}

}  // namespace KELMO_APP
