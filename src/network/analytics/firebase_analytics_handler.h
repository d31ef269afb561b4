/*
 * Declares the calls through which the game reports analytics, and the closed sets of kinds that
 * those calls accept. An event without parameters goes through `LogEvent`; the others have methods
 * of their own, whose arguments describe what happened. Where one method covers several kinds, it
 * takes an enumeration as well. The handler has only static methods and no fields, so no instance
 * is needed, and it inherits the enumerations, so callers can name them through it.
 */
#pragma once

#include <string>

#include "framework/namespaces.h"

namespace KELMO_APP::Firebase::Analytics {

/// The events without parameters: how the recovery of a damaged save file went.
enum class FirebaseAnalyticsEvent {
  SaveDataDestructionEventNoSaveData,
  SaveDataDestructionEventSalvageBackup,
  SaveDataDestructionEventSalvageKelmoBan,
  SaveDataDestructionEventSalvageFailed,
};

/// The kinds of event that the screens choose from.
struct FirebaseAnalyticsDefine {
  // The clear adverts end with `Clear`, the retry adverts with `Complete`. As scoped enumerations,
  // the two cannot be passed to each other's method.
  enum class ClearPostrollAdsType { Start, Clear };
  enum class RetryPostrollAdsType { Start, Complete };
  enum class MusicPlayType { Start, Retry, Complete };
  enum class StampSourceType { Clear, Bonus, Chance, Boost, Cheer };
  // Three steps for each of four rewards, 3 x 4 = 12 members. The source `Clear` has no advert
  // steps.
  enum class StampEventType {
    ShowRewardBonus,
    ClickRewardBonus,
    CompleteRewardBonus,
    ShowRewardBoost,
    ClickRewardBoost,
    CompleteRewardBoost,
    ShowRewardCheer,
    ClickRewardCheer,
    CompleteRewardCheer,
    ShowRewardChance,
    ClickRewardChance,
    CompleteRewardChance,
  };
  // One type serves the point call and the three advert calls, so the compiler accepts any member
  // in each. The caller must pass one that fits, such as `ClickCollaboNearAds` to
  // `ClickCollaboAds`. `Always` and `Special` adverts have click and complete members, but no show
  // member.
  enum class CollaboEventType {
    PlayCollabo,
    StartCollaboStage,
    ClearAllCollaboStage,
    ClearCollaboStage,
    PointClearCollaboStage,
    GetCollaboMusicPoint,
    GetCollaboAdPoint,
    GetCollaboAdBonusPoint,
    GetCollaboPrize,
    ShowCollaboJustAds,
    ShowCollaboBuffAds,
    ShowCollaboNearAds,
    ShowCollaboMissAds,
    ClickCollaboAlwaysAds,
    ClickCollaboSpecialAds,
    ClickCollaboJustAds,
    ClickCollaboBuffAds,
    ClickCollaboNearAds,
    ClickCollaboMissAds,
    CompleteCollaboAlwaysAds,
    CompleteCollaboSpecialAds,
    CompleteCollaboJustAds,
    CompleteCollaboBuffAds,
    CompleteCollaboNearAds,
    CompleteCollaboMissAds,
    ClickCollaboUrl,
  };
};

/// The game's one door to the analytics service, so that no screen spells an event's name.
struct FirebaseAnalyticsHandler : FirebaseAnalyticsDefine {
  /// Leaves collection off until the player is past the title.
  static void InitializeFirebase();
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void UpdateUserId();

  // The counts are passed as text, so the caller formats the number first.
  static void SetUserPropertyPlayedMusics(const std::string& count);
  static void SetUserPropertyUnLockedMusics(const std::string& count);
  static void SetUserPropertyStamp(const std::string& count);

  static void LogEvent(FirebaseAnalyticsEvent event);

  // Songs, stamps and their adverts
  static void ShowMusicSelectionViewEvent();
  static void ShowResultViewEvent(const std::string& title, const std::string& difficulty);
  static void MusicPlayEvent(MusicPlayType type, const std::string& title, const std::string& difficulty);
  static void ClearPostrollAdsEvent(ClearPostrollAdsType type, const std::string& title, const std::string& difficulty,
                                    int frequency, const std::string& creativeId);
  static void RetryPostrollAdsEvent(RetryPostrollAdsType type, int frequency, const std::string& creativeId);
  static void StampEvent(StampEventType type, int frequency);
  static void GetStampEvent(int cardId, StampSourceType source);
  static void UnlockMusicEvent(int cardLevel, const std::string& title);

  // Collaboration events
  static void PlayCollaboEvent();
  static void StartCollaboStageEvent(int difficulty, int stageId, bool isCleared);
  static void ClearAllCollaboStage(int difficulty);
  static void ClearCollaboStage(int difficulty, int stageId);
  static void PointClearCollaboStage(int difficulty, int stageId, int usedPoints);
  // The kind comes from the caller here, whereas `GetCollaboAdPoint` leaves no choice of it.
  static void GetCollaboPoint(CollaboEventType type, int gained, int total);
  static void GetCollaboAdPoint(int gained, int total);
  static void GetCollaboPrize(int prizeId, int order, int points);
  static void ShowCollaboAds(CollaboEventType type, int count);
  static void ClickCollaboAds(CollaboEventType type, int count);
  static void CompleteCollaboAds(CollaboEventType type, int count);
  static void ClickCollaboURL(const std::string& url);
};

}  // namespace KELMO_APP::Firebase::Analytics
