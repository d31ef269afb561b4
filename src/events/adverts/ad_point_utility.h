#pragma once

#include "framework/namespaces.h"
#include "network/api/event/event_entries.h"

namespace KELMO_APP::Scene::EventResult::AdPoint {

/// The adverts of the stage map, and those offered with a result, as the server numbers them.
enum class AdType { Always = 1, Special };
enum class ResultAdType { Just = 1, Buff, Near, Miss };

/// When an event's adverts may be offered, by the remote configuration and the device's daily counts.
struct AdPointUtility {
  static constexpr int ProbabilityLimit = 99;

  /// Even 0 passes now and then, and 98 always does.
  static bool IsShowAdByProbability(int percentage) { return percentage >= Random::Range(0, ProbabilityLimit); }
  static bool IsAdRewardCollaboRemain();

  static bool IsAdRewardAlwaysShow();
  static bool IsAdRewardSpecialShow();
  /// For a player whose points are just short of a round figure.
  static bool IsAdRewardJustShow(int point);
  static bool IsAdRewardBuffShow();
  /// For a play that came close to its targets.
  static bool IsAdRewardNearShow(float achivedPercentage);
  /// For a run of failures.
  static bool IsAdRewardMissShow();

  /// Whether the player has declined so many offers in a row that results make none for a while.
  static bool IsNoSelectOver();
  /// Counts a result towards the end of that while.
  static void NoSelectLimitCancel();
};

/// The dialogs and requests that the map's adverts and the result's have in common.
struct EventAdvert {
  enum class Answer { Decline, Watch, Bonus };

  struct Offer {
    std::string title;
    std::string message;
    int point = 0;
    int bonus = 0;
  };

  static constexpr const char* RewardTitle = "広告視聴ポイント獲得！";
  static constexpr const char* RewardFailedMessage = "広告ポイントを受け取れませんでした。";
  static constexpr const char* BonusFailedMessage = "ボーナスポイントを受け取れませんでした。";

  /// Also warns of the point cap; stopping there counts as declining.
  static Task<Answer> Ask(std::string eventId, Offer offer);
  /// Shows the loaded advert, and tells whether it was watched to its end.
  static Task<bool> Watch();
  /// Books the server's reward for an advert. The advert's own counter must have been raised first, as this saves.
  static void Book(const std::string& eventId, const GetAdPointEntry& reward);
  /// Collects and announces the bonus. Gives the server's code, or nothing without an answer.
  static Task<std::optional<int>> GetBonusPoint(std::string eventId);
  static Task<> ShowGetPointDialog(std::string title, int get, int possession);
};

}  // namespace KELMO_APP::Scene::EventResult::AdPoint
