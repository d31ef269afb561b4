#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace server {

// These records mirror the files of server/data, key for key; docs/server.md explains the keys.

struct AccountRules {
  std::vector<std::string> forbidden_words;
  int passcode_days = 0;
};

/// Event points, or else a prize.
struct Bonus {
  int points = 0;
  int prize = 0;
  std::string picture;
  std::string message;
};

struct LoginBonuses {
  std::vector<Bonus> first_days;
  std::vector<Bonus> repeating;

  /// Days count from 1.
  const Bonus& OfDay(int day) const;
};

enum class NoticeKind { Picture = 0, Page = 1 };
enum class NoticeCategory { News = 0, NewSong = 1, Fault = 2 };

struct Notice {
  int id = 0;
  NoticeKind kind = NoticeKind::Page;
  NoticeCategory category = NoticeCategory::News;
  std::string title;
  std::string path;
  bool outside = false;
  int days_old = 0;
  std::vector<int> prizes;
};

struct StampPage {
  int stamps = 0;
  std::string flavor;
};

struct StampCard {
  std::string title;
  int days = 0;
  std::vector<StampPage> pages;
  std::vector<std::string> completion_songs;
  int reward_days = 0;
  std::vector<int> stamps_for_play;
  int stamps_for_boost = 0;
  int stamps_for_advert = 0;
};

struct SampleRivals {
  int months = 0;
  std::string mark;
  std::vector<std::string> names;
  std::vector<int> top_scores;
};

enum class TargetKind { Norma = 1, Combo, Score, Percent, Perfect, Good, Miss };

struct Target {
  TargetKind kind = TargetKind::Norma;
  int count = 0;
};

struct Stage {
  int id = 0;
  std::string name;
  std::string song;
  int course = 0;
  std::vector<Target> targets;
  int points = 0;
  int skip_price = 0;
  std::vector<int> next;
};

/// The stages of one difficulty; the first is the root.
using StageTree = std::vector<Stage>;

struct EventAdverts {
  int daily_limit = 0;
  int points = 0;
  int special_points = 0;
  std::vector<int> result_points;
  int needed_for_bonus = 0;
  int bonus_points = 0;
};

struct Offer {
  int prize = 0;
  int price = 0;
};

struct Event {
  std::string id;
  std::string title;
  bool vertical = false;
  int play_days = 0;
  int exchange_days = 0;
  int tutorial_pages = 0;
  EventAdverts adverts;
  std::vector<Offer> offers;
  std::vector<StageTree> difficulties;
};

/// What the operator of a real service would enter by hand.
struct FixedData {
  /// Throws, naming the file, when one is missing or makes no sense.
  explicit FixedData(const std::filesystem::path& folder);

  AccountRules accounts;
  LoginBonuses bonuses;
  std::vector<Notice> notices;
  StampCard stampCard;
  SampleRivals rivals;
  std::vector<Event> events;
};

/// The element of `records` with this id, or null.
template <class Record>
const Record* FindById(const std::vector<Record>& records, const decltype(Record::id)& id) {
  for (const Record& record : records) {
    if (record.id == id) return &record;
  }
  return nullptr;
}

}  // namespace server
