#pragma once

#include "framework/namespaces.h"
#include "network/api/account/account_entries.h"

namespace KELMO_APP::Scene::Announcement {

struct LoginBonusDefine {
  enum class DialogType { StartLogin, LoginBonus };
  enum class BonusType { Point, Wall, Sound, Melody, Skin, Theme, Costume };

  /// How many days the start bonus lasts.
  static constexpr int LoginBonusDayLimit = 3;
  static constexpr int NextBonusIndex = 0;
};

/// Decides which dialogs the stored login bonus calls for.
struct LoginBonusUtility {
  /// Keeps the server's answer and notes the dialogs that it is owed. The caller saves.
  static void Store(const LoginBonusEntry& entry);
  /// No new bonus is asked for while one is waiting, so one that has no dialog left to show must stop waiting.
  static void DropBonusWithoutDialog();

  static bool IsStartBonus();
  /// Whether today's bonus is a prize with a picture that the player does not have yet.
  static bool IsLoginBonusJudgement();
  static bool IsAnnouncementMove();
};

}  // namespace KELMO_APP::Scene::Announcement
