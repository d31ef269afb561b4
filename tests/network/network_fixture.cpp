/*
 * Boots the app over two empty scenes, points it at an HTTP server run by the test, and drives it
 * frame by frame. The constructor brings up both sides, registers a player and empties the
 * server's request log, so that a test starts from a known state. Waiting goes through RunUntil,
 * which steps with Frames until a condition holds, and the scene, dialog and tap helpers build on
 * these two.
 */
#include "tests/network/network_fixture.h"

#include "data/user/user_information.h"
#include "engine/http/http_client.h"
#include "framework/environment/application_configurator.h"
#include "framework/environment/application_screen.h"
#include "framework/scene/root_manager.h"
#include "framework/style/kit.h"
#include "network/online_services.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "tests/server/made_up_content.h"

namespace KELMO_APP {
namespace {

constexpr const char* SceneButton = "Scene button";

struct EmptyScene : SceneMaterialBase {
  static EmptyScene& Build(Node& node) {
    Kit::PlainButton(Kit::SceneCanvas(node, "Canvas"), SceneButton, Fill());
    return node.Add<EmptyScene>();
  }
  Task<> Materialize() override { co_return; }
};

void AddEmptyScenes() {
  // Both scenes share this one builder, since each controller below is given the same name.
  Resources::Register(SceneControllerBase::ResourcePathOf("Empty"), EmptyScene::Build);
  for (const auto scene : {SceneCategory::StartUp, SceneCategory::Title}) {
    RootManager::Instance().AddScene(
        scene, [scene](Node& node) -> auto& { return node.Add<SceneControllerBase>(scene, "Empty"); });
  }
}

}  // namespace

NetworkFixture::NetworkFixture() {
  const auto settings = ProjectRoot() / "config/local.json";
  server::MakeContent(folder / "content");
  server.emplace(
      server::Options{.dataFolder = folder / "server", .settingsFile = settings, .contentFolder = folder / "content"});

  // An error message fails the running test but does not stop it.
  app.emplace().SetErrorHook([](const std::string& message) { ADD_FAILURE() << message; });
  platform::Settings::Current() = platform::Settings::Load(settings);
  platform::Storage::Current().Open(folder);
  // The alias needs the port, so the server must be up before this, and the alias must be set
  // before the first request.
  App::Get<HttpClient>().SetHostAlias("kelmo.localhost", server->Port());
  ApplicationConfigurator::OnBoot();
  ApplicationScreenThrottle::OnBoot();
  auto& root = Instantiate(RootManager::Build, App::Root());
  Instantiate(BuildOnlineServices, App::Root());
  AddEmptyScenes();
  RunUntil([&] { return root.Scene() == SceneCategory::StartUp && !root.IsLoadingScreenUp(); });
  // Subscribed only once the first StartUp scene is up, so that startUpsBuilt counts just the
  // later rebuilds.
  root.SceneBuiltObservable().Subscribe(root,
                                        [this, &root] { startUpsBuilt += root.Scene() == SceneCategory::StartUp; });

  Answer(ServerTimeRequest(false));
  const auto account = Answer(UserRegisterRequest("めるぱー")).Entry();
  UserInformation::Property()._userKey = account.user_key;
  UserInformation::SetKelmoNumber(account.kelmo_no);
  // Drops the requests made above, so that a test's first look at the log shows only its own.
  server->TakeRequests();
}

NetworkFixture::~NetworkFixture() {
  // Ends the app while the server, answers and startUpsBuilt still exist, as callbacks held by the
  // app may refer to them.
  app.reset();
  server.reset();
}

void NetworkFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Real network time passes here, between frames, so that a slow transfer does not use up
    // virtual time. With a patience of zero the frames run on without it.
    App::Get<HttpClient>().WaitForTransfers(patience);
    app->Step();
  }
}

void NetworkFixture::RunUntil(const std::function<bool()>& test) {
  for (const double end = Time::Now() + 60; !test(); Frames(1)) {
    if (Time::Now() > end)
      throw std::runtime_error("waited in vain before " + testing::PrintToString(drive::VisibleTexts()));
  }
}

void NetworkFixture::RunQueue() {
  Connecter().StartConnect();
  RunUntil([] { return !Connecter().IsConnecting(); });
}

void NetworkFixture::GoTo(SceneCategory scene) {
  auto& root = RootManager::Instance();
  root.SceneTransitionForDefaultTime(scene);
  RunUntil([&] { return root.Scene() == scene && !root.IsLoadingScreenUp(); });
}

void NetworkFixture::WaitDialog(std::string_view text) {
  RunUntil([&] { return drive::IsTextVisible(text); });
  Frames(20);
}

void NetworkFixture::Tap(std::string_view label) {
  RunUntil([&] { return drive::FindControl(label).has_value(); });
  const Vec2 point = drive::FlipY(drive::FindControl(label)->point);
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // Press and release go into separate frames, so the app sees one after the other.
    Input::Post({0, phase, point});
    Frames(1);
  }
  Frames(15);
}

void NetworkFixture::PressBackKey() {
  Input::Post(Key::Back);
  Frames(16);
}

std::vector<std::string> NetworkFixture::Choices() {
  std::vector<std::string> labels;
  for (const auto& control : drive::TappableControls()) labels.push_back(control.label);
  return labels;
}

bool NetworkFixture::IsInputFree() {
  // Lets closing dialogs and scene changes finish first, as a lock may still be in place just
  // after a tap.
  Frames(120);
  return drive::FindControl(SceneButton) &&
         !CanvasGroupRegistersWatcher::Instance().IsDisabledCanvas(CanvasGroupRegister::AllAttributeFlag);
}

std::vector<std::string> NetworkFixture::Requests() {
  std::vector<std::string> names;
  for (const auto& request : server->TakeRequests()) names.push_back(request.name);
  return names;
}

}  // namespace KELMO_APP
