#pragma once

#include "data/song/filter_attribute.h"
#include "data/song/melody_kinds.h"
#include "framework/namespaces.h"
#include "network/api/prize/prize_entries.h"

namespace KELMO_APP::Contents::User {

using Scene::Common::FilterMelodySelect::FilterAttribute;

/// The tab of song selection that the remembered song belongs to.
enum class TabState { Normal, Recommend, Stamp, Event };

/// The account and the player's preferences. Screens change the members in place and then save the record.
struct UserProperty {
  bool IsUserKeyExist() const { return !_userKey.empty(); }
  bool TutorialCompleted() const { return IsUserKeyExist() && _haveFinishedTutorial; }
  /// Becomes an account that was set up on another device.
  void TakeOver(std::string userKey);

  bool IsEnabledPlayMelodyId() const { return !_melodyId.empty(); }
  bool IsRecommendTabPlayed() const { return _tabState == TabState::Recommend; }
  bool IsStampTabPlayed() const { return _tabState == TabState::Stamp; }
  bool IsEventTabForcedSelection() const { return _tabState == TabState::Event; }
  static TabState GetTabState(GenreCategory genre);
  /// Remembers the song that song selection opens on next time. `genre` is that of its entry in the list.
  void RecordPlayMelody(std::string melodyId, GenreCategory genre);
  void RecordPlayMelody(std::string melodyId, GenreCategory genre, MelodyDifficulty difficulty);
  /// The same, and true when the song or its tab changed.
  bool RecordPlayMelodyIfNeeded(std::string melodyId, GenreCategory genre);
  void RecordMelodyNormalize() { _isRecordMelody = false; }
  /// Does nothing once a song is remembered.
  void SetInitialTargetMelodyId(std::string melodyId);
  void EventTabForcedSelection(std::string eventId);

  /// Puts the saved filter in force, if filters are kept between runs.
  void SetFilterAttribute();
  /// Keeps the filter for the next run. False, doing nothing, unless filters are kept.
  bool SetSaveFilter(const FilterAttribute& filter);
  /// Follows a change of `_isSaveFilter`: keeps the filter in force, or forgets the saved one.
  void ResetSaveFilter();

  /// Stores the prizes' ids and sort numbers unless just these, in any order, are stored. True when it did. A missing
  /// list changes nothing.
  bool SetPrizeItemBundles(const std::optional<std::vector<PrizeList>>& prizes);
  void UpdatePrizeItemBundles(const std::vector<PrizeList>& prizes);
  /// Only `pid` and `sort_no` are filled in.
  std::vector<PrizeList> GetPrizeItems() const;

  void FirebaseMessagingTopicSubscribe() const;

  std::string _userKey;
  std::int64_t _playDateTime = 0;  ///< In ticks; start-up pictures stay fresh for an hour after it.
  std::string _userName;
  std::string _melodyId;  ///< The remembered song, or an event's id on the event tab.
  TabState _tabState = TabState::Normal;
  MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
  bool _isSaveFilter = false;
  FilterAttribute _saveFilterAttribute;
  bool _isTermsOfService = false;
  int _userPropertyPlayedMusics = 0;
  int _userPropertyUnLockedMusics = 0;
  int _userPropertyStamp = 0;
  bool _isFirstMelodySelectScene = false;  ///< Song selection has been shown.
  std::string _initHour = "00";            ///< Of the hub's alarm.
  std::string _initMinute = "00";
  std::string _themeId;
  bool _isScoreMergerd = false;  ///< The option words of the high scores need no conversion any more.
  std::string _passCode;
  std::string _kelmoNumber;
  std::vector<int> _prizeItemBundles;  ///< prize id << 16 | sort number
  bool _isNotification = true;
  bool _canStoreReviewRequest = true;
  bool _isKelmoBanRestoration = false;  ///< Only the user key survived a damaged save.
  bool _haveFinishedTutorial = false;
  bool _isMenuTapEffect = true;
  bool _isMelodyPlayTapEffect = false;
  JSON_FIELDS(UserProperty, _userKey, _playDateTime, _userName, _melodyId, _tabState, _difficulty, _isSaveFilter,
              _saveFilterAttribute, _isTermsOfService, _userPropertyPlayedMusics, _userPropertyUnLockedMusics,
              _userPropertyStamp, _isFirstMelodySelectScene, _initHour, _initMinute, _themeId, _isScoreMergerd,
              _passCode, _kelmoNumber, _prizeItemBundles, _isNotification, _canStoreReviewRequest,
              _isKelmoBanRestoration, _haveFinishedTutorial, _isMenuTapEffect, _isMelodyPlayTapEffect)
  void OnRead();

  // For this run only.
  FilterAttribute _filterAttribute;  ///< The filter in force.
  SortKind _sortKey = SortKind::Genre;
  bool _isRecordMelody = false;          ///< A song was remembered during this visit of song selection.
  bool _isNewApplicationDialog = false;  ///< The sister app has been announced.
  bool _isEnd = false;                   ///< The player has been told that the service has ended.
};

}  // namespace KELMO_APP::Contents::User
