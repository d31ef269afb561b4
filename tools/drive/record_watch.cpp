/*
 * Keeps a snapshot of the user key, best scores and settings, and fails through the driver when a
 * newer one has lost something. The snapshot is replaced after a check, so the next covers only
 * what came since. Settings are compared only across a restart, since play may change them.
 */
#include "drive/record_watch.h"

#include "data/json/json.h"
#include "data/user/user_information.h"

namespace drive {
namespace {

using KELMO_APP::Contents::User::UserInformation;
using KELMO_APP::Scene::KelmoMelodyCore::ScoreItem;
using enum SceneCategory;

/// Where the player can reset the scores, or give up the account.
bool CanErase(SceneCategory scene) { return scene == Title || scene == DataHandling; }

/// These save their settings as the player leaves.
bool EditsSettings(SceneCategory scene) {
  return scene == GameOptionV6 || scene == MelodyPlaySettingV6 || scene == TimingSetting || scene == MyPage;
}

}  // namespace

RecordWatch::Record RecordWatch::Record::Current() {
  const auto& user = UserInformation::Property();
  Record record{.userKey = user._userKey,
                .settings = fmt::format(
                    "{} {} {} {} {}", KELMO_APP::Json::Write(UserInformation::MelodyPlaySettingProperty()),
                    user._isSaveFilter, user._isNotification, user._isMenuTapEffect, user._isMelodyPlayTapEffect)};
  const auto& scores = UserInformation::HiScoreProperty();
  for (const auto& [song, course] : scores.GetAllHasScoreMelodies()) {
    record.bestScores[fmt::format("{}/{}", song, static_cast<int>(course))] =
        scores.GetHiScore(song, course)[ScoreItem::Score];
  }
  return record;
}

void RecordWatch::OnSceneChange(SceneCategory left) {
  Record now = Record::Current();
  // The driver is already in the new scene, so erasing is allowed on either side of the change.
  if (!CanErase(left) && !CanErase(_driver.Scene())) RequireKeyAndScores(now);
  _last = std::move(now);
}

void RecordWatch::AcrossRestart(const std::function<void()>& restart) {
  const SceneCategory scene = _driver.Scene();
  // Renews the snapshot, so that the settings compared below are those from just before the
  // restart.
  OnSceneChange(scene);
  restart();
  // Without a key there is nothing to wait for.
  if (_last.userKey.empty()) return;

  _driver.WaitUntil([] { return UserInformation::Property().IsUserKeyExist(); }, "the user key to be loaded");
  Record now = Record::Current();
  RequireKeyAndScores(now);
  // Leaving by a restart may skip the saving in these scenes.
  if (!EditsSettings(scene) && now.settings != _last.settings) {
    _driver.Fail(fmt::format("the settings were {} and are now {}", _last.settings, now.settings));
  }
  _last = std::move(now);
}

void RecordWatch::RequireKeyAndScores(const Record& now) const {
  if (!_last.userKey.empty() && now.userKey != _last.userKey) _driver.Fail("the user key was lost");
  for (const auto& [course, score] : _last.bestScores) {
    const auto kept = now.bestScores.find(course);
    // A better score passes; a missing or lower one fails.
    if (kept == now.bestScores.end() || kept->second < score) _driver.Fail("the best score was lost on " + course);
  }
}

}  // namespace drive
