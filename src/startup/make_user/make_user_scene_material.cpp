/*
 * Takes the entered name through a local word list and then the server, and stores it only when
 * the server accepts it. SetUserName starts the chain, NicknameChange sends the request, and
 * OnNameAccepted saves and picks the next scene. Materialize has to fill the word set beforehand,
 * since the local check looks there.
 */
#include "startup/make_user/make_user_scene_material.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "network/api/account/account_requests.h"
#include "network/attribution/adjust_handler.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::MakeUser {
namespace {

struct NGWord {
  std::string ng;
  JSON_FIELDS(NGWord, ng)
};

struct NGWords {
  std::vector<NGWord> words;
  JSON_FIELDS(NGWords, words)
};

void ShowNGWordNoticeDialog() {
  DialogHandler::ShowOKErrorDialog(
      "名前を変更できませんでした。\n\n不正な名前です。\n名前に一般ユーザーが不快に感じる言葉が\n"
      "入っていないかご確認ください");
}

void ReturnToOptions() { RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::GameOptionV6); }

}  // namespace

Task<> MakeUserSceneMaterial::Materialize() {
  SoundPlayer::PlayMenuBGM();
  for (const NGWord& word : Json::Read<NGWords>(Resources::LoadText("Scene/MakeUser/NGWord.json")).words) {
    _ngWordHash.insert(word.ng);
  }
  co_return;
}

Task<> MakeUserSceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  co_return;
}

void MakeUserSceneMaterial::SetUserName() {
  SoundPlayer::PlayOK();
  // A tap during a running connection is dropped, so it cannot queue a second name change.
  if (NetworkConnecter::Instance().IsConnecting()) return;
  const std::string name = GetMakeUserName();
  // The match is on the whole name: a listed "ab" stops "ab" but lets "abc" through to the server,
  // whose answer can still refuse it.
  _ngWordHash.contains(name) ? ShowNGWordNoticeDialog() : NicknameChange(name);
}

std::string MakeUserSceneMaterial::GetMakeUserName() const {
  const std::string name = _namePanelHandler->GetNickname();
  return name.empty() ? CaseNameEmpty : name;
}

void MakeUserSceneMaterial::NicknameChange(const std::string& name) {
  const auto onAnswer = [this, name](const NicknameChangeResponse* answer) {
    // A null answer changes nothing here, and the stored name stays as it was.
    if (answer) answer->IsServerResponseNGWord() ? ShowNGWordNoticeDialog() : OnNameAccepted(name);
  };
  NetworkConnecter::Instance()
      .RequestOrder(NicknameChangeRequest(name), Owned(onAnswer), ReturnToOptions)
      .StartConnect();
}

void MakeUserSceneMaterial::OnNameAccepted(const std::string& name) {
  UserProperty& user = UserInformation::Property();
  // Both exchanges run on lines of their own because || would skip the second on a first run and
  // leave the old name in place.
  const bool isFirstRun = !std::exchange(user._haveFinishedTutorial, true);
  const bool isChanged = std::exchange(user._userName, name) != name;
  if (isFirstRun || isChanged) SaveData::Instance().Save(false);
  // The tutorial flag is already set and saved when the window opens, so a player who quits midway
  // no longer counts as a first run.
  isFirstRun ? ShowTutorial() : ReturnToOptions();
}

void MakeUserSceneMaterial::ShowTutorial() {
  _tutorialWindow->Show([] {
    AdjustHandler::Instance().IssueTutorialEnd();
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::Announcement);
  });
}

}  // namespace KELMO_APP::Scene::MakeUser
