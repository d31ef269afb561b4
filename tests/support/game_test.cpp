/*
 * Gives each game test a driver with a signed-in player, and offers shortcuts for opening scenes
 * and installing content. Signing in puts a stub in place of the StartUp scene and does the
 * loading and registering itself, so tests begin without passing the first screens. Songs and
 * prizes are copied from the local server's files and entered in the cache data, as if they had
 * been downloaded.
 */
#include "tests/support/game_test.h"

#include <nlohmann/json.hpp>

#include "common/lifecycle/start_up_checks.h"
#include "content/folders/download_content_constant.h"
#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/api/account/account_requests.h"
#include "network/connection/network_connecter.h"
#include "server/local_server.h"

namespace KELMO_APP {
namespace {

namespace fs = std::filesystem;

// Finishes at once and adds nothing, so a stubbed scene can be entered without its data.
class EmptyScene : public SceneMaterialBase {
  Task<> Materialize() override { co_return; }
};

/// Copies one of the local server's files onto the device, and gives its size.
int CopyServedFile(const std::string& file, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(ContentRoot() / "server" / file, to, fs::copy_options::overwrite_existing);
  return static_cast<int>(fs::file_size(to));
}

nlohmann::json ServedPrize(int prizeId) {
  const auto manifest = nlohmann::json::parse(ReadFile(ContentRoot() / "server" / "manifest.json"));
  for (const auto& prize : manifest.at("prizes")) {
    if (prize.at("id") == prizeId) return prize;
  }
  throw std::out_of_range("no such prize");
}

Task<> Register() {
  UserProperty& user = UserInformation::Property();
  user._userName = "めるぱー";
  const auto answer = co_await NetworkConnecter::Instance().Send(UserRegisterRequest(user._userName));
  user._userKey = answer.value().Entry().user_key;
  user._kelmoNumber = answer->Entry().kelmo_no;
  // Marks terms, tutorial and score conversion as done, so that they do not come up in tests about
  // other things. Tests that need one of them clear its flag.
  user._isTermsOfService = user._haveFinishedTutorial = user._isScoreMergerd = true;
  SaveData::Instance().Save(true);
}

// The save is loaded first because it decides whether a player exists. Server time and checksum
// keyword are requested before a registration, and the stamp card after it, when there is a user
// key.
Task<> LoadOrRegister() {
  co_await SaveData::Instance().LoadAsync();
  SaveCacheData::Instance().Load();
  SoundHandler::Instance().Initialize();
  co_await NetworkConnecter::Instance()
      .RequestOrder(ServerTimeRequest(true), ServerTimeResponse::OnSuccess)
      .RequestOrder(ChecksumKeywordIssueRequest(), ChecksumKeywordIssueResponse::OnSuccess)
      .Connecting();
  // A saved player is kept, so Relaunch returns to the same account unless the user data was
  // discarded.
  if (!UserInformation::Property().IsUserKeyExist()) co_await Register();
  co_await StampUpdater::GetStampCard();
  UserInformation::Instance().SetUpdateCheck(AbsoluteTimer::GetCurrentTime());
}

}  // namespace

GameTest::GameTest(Options options) : driver(std::move(options)) { SignIn(); }

void GameTest::Open(SceneCategory scene, SceneParameters parameters) {
  // Lets the previous change of scene finish before the next one is requested.
  driver.WaitUntil([] { return !RootManager::Instance().IsLoadingScreenUp(); }, "the last change of scene");
  RootManager::Instance().SceneTransitionForDefaultTime(scene, std::move(parameters));
  driver.WaitScene(scene);
}

void GameTest::Relaunch() {
  driver.Restart();
  SignIn();
}

void GameTest::InstallSong(const std::string& melodyId) {
  const int size =
      CopyServedFile("songs/" + melodyId + ".cpk", DownloadContentConstant::GetDownloadContentPath(melodyId));
  SaveCacheData::SaveCPK().Add(melodyId, size, false);
  // A failed ASSERT leaves this function but not the calling test; the cache data is then not
  // saved.
  ASSERT_TRUE(driver.Await(MelodyAttributeCache::Instance().LoadUncachedAsync(melodyId)));
  SaveCacheData::Instance().Save();
}

void GameTest::InstallPrize(int prizeId) {
  const auto prize = ServedPrize(prizeId);
  const std::string id = std::to_string(prizeId);
  const fs::path file = DownloadContentConstant::GetDownloadPrizePath(PrizeType(prize.at("type").get<int>()), id);
  SaveCacheData::SavePrize().Add(id, CopyServedFile(prize.at("file"), file));
  SaveCacheData::Instance().Save();
  UserInformation::PrizeProperty().AddCostumeId(id);
  // The server must know of the prize as well, or its records would differ from those on the
  // device.
  ASSERT_TRUE(driver.Server().GrantPrize(UserInformation::KelmoNumber(), prizeId));
}

void GameTest::StubScene(SceneCategory scene) {
  // Registers the stub under the path of the real scene's resource, so a change to that scene
  // finds the empty one.
  Resources::Register(SceneControllerBase::ResourcePathOf(ToString(scene)),
                      [](Node& node) -> Component& { return node.Add<EmptyScene>(); });
}

void GameTest::SignIn() {
  // Has to come before the wait, so that the stub opens in place of the real start-up screen,
  // whose work LoadOrRegister does here.
  StubScene(SceneCategory::StartUp);
  driver.WaitScene(SceneCategory::StartUp);
  driver.Await(LoadOrRegister());
}

}  // namespace KELMO_APP
