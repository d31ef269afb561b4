/*
 * Loads the JSON files of the data folder into records and refuses those that break a rule. Each
 * file goes through Load, which parses it, converts it with the from_json functions and runs the
 * Check for its type. Code elsewhere indexes and divides by these values without testing them
 * again, so the checks here are what it rests on.
 */
#include "server/fixed_data.h"

#include <algorithm>
#include <set>

#include "server/files.h"

namespace server {
namespace {

void Expect(bool condition, const std::string& rule) {
  if (!condition) throw std::runtime_error(rule);
}

/// The position of a word among those allowed.
int Choice(const nlohmann::json& word, std::initializer_list<std::string_view> words) {
  // The position becomes the enum's value, so the words must stand in the order of the
  // enumerators.
  const auto* found = std::ranges::find(words, word.get<std::string>());
  Expect(found != words.end(), "unknown word " + word.dump());
  return static_cast<int>(found - words.begin());
}

}  // namespace

void from_json(const nlohmann::json& word, NoticeKind& kind) { kind = NoticeKind(Choice(word, {"picture", "page"})); }

void from_json(const nlohmann::json& word, NoticeCategory& category) {
  category = NoticeCategory(Choice(word, {"news", "new_song", "fault"}));
}

void from_json(const nlohmann::json& pair, Target& target) {
  // TargetKind starts at 1, hence the 1 added: "combo" is at position 1 and becomes 2.
  target.kind = TargetKind(1 + Choice(pair.at(0), {"norma", "combo", "score", "percent", "perfect", "good", "miss"}));
  // A target may be a word alone, and its count is then 0.
  target.count = pair.size() > 1 ? pair.at(1).get<int>() : 0;
}

// A missing key throws.
#define REQUIRED_KEY(key) json.at(#key).get_to(record.key);
// A missing key leaves the default from the struct.
#define OPTIONAL_KEY(key) record.key = json.value(#key, record.key);
// Writes a from_json that applies READ_KEY to each field listed. The field names are the JSON
// keys, so renaming a field changes the file format.
#define READ_RECORD(Record, READ_KEY, ...)                           \
  void from_json(const nlohmann::json& json, Record& record) {       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_KEY, __VA_ARGS__)) \
  }

READ_RECORD(AccountRules, REQUIRED_KEY, forbidden_words, passcode_days)
READ_RECORD(Bonus, OPTIONAL_KEY, points, prize, picture, message)
READ_RECORD(LoginBonuses, REQUIRED_KEY, first_days, repeating)
READ_RECORD(Notice, OPTIONAL_KEY, id, kind, category, title, path, outside, days_old, prizes)
READ_RECORD(StampPage, REQUIRED_KEY, stamps, flavor)
READ_RECORD(StampCard, REQUIRED_KEY, title, days, pages, completion_songs, reward_days, stamps_for_play,
            stamps_for_boost, stamps_for_advert)
READ_RECORD(SampleRivals, REQUIRED_KEY, months, mark, names, top_scores)
READ_RECORD(Stage, REQUIRED_KEY, id, name, song, course, targets, points, skip_price, next)
READ_RECORD(EventAdverts, REQUIRED_KEY, daily_limit, points, special_points, result_points, needed_for_bonus,
            bonus_points)
READ_RECORD(Offer, REQUIRED_KEY, prize, price)
READ_RECORD(Event, REQUIRED_KEY, id, title, vertical, play_days, exchange_days, tutorial_pages, adverts, offers,
            difficulties)

namespace {

// The fallback for records without rules. A specific overload must stand above the code that calls
// it, Load included; declared later, it would be passed over in favor of this one without an
// error.
void Check(const auto& /*record*/) {}

// OfDay takes a remainder by the size of this list, which must not be 0.
void Check(const LoginBonuses& bonuses) { Expect(!bonuses.repeating.empty(), "repeating is empty"); }

void Check(const SampleRivals& rivals) { Expect(rivals.top_scores.size() == 5, "top_scores needs five courses"); }

void Check(const StampCard& card) {
  Expect(card.days > 0 && !card.pages.empty(), "a card needs days and pages");
  Expect(card.stamps_for_play.size() == 3, "stamps_for_play needs three numbers");
}

void Check(const StageTree& tree) {
  Expect(!tree.empty(), "a difficulty has no stages");
  // Collects the stages that some other stage leads to. A repeated id fails the insert, so no
  // stage has two parents, and ids that must grow along the way rule out loops.
  std::set<int> reached;
  for (const Stage& stage : tree) {
    for (const int next : stage.next) {
      Expect(next > stage.id && FindById(tree, next) != nullptr && reached.insert(next).second,
             "stage " + std::to_string(stage.id) + " must lead to later stages that nothing else leads to");
    }
  }
  // All stages but the first must have been reached: 5 stages need 4 reached ids. Two stages with
  // the same id fail this count too.
  Expect(reached.size() + 1 == tree.size() && !reached.contains(tree.front().id),
         "every stage must be reached from the first");
}

void Check(const Event& event) {
  Expect(event.play_days > 0 && event.exchange_days >= 0, "an event needs days to play");
  Expect(event.adverts.result_points.size() == 4, "result_points needs four numbers");
  for (const StageTree& tree : event.difficulties) Check(tree);
}

template <class Record>
Record Load(const std::filesystem::path& file) {
  // The check runs inside the conversion, so that ReadJson puts the file's name before a broken
  // rule as well.
  return ReadJson(file, [](const nlohmann::json& json) {
    auto record = json.get<Record>();
    Check(record);
    return record;
  });
}

}  // namespace

const Bonus& LoginBonuses::OfDay(int day) const {
  // Days below 1 count as day 1. With 7 first days and 3 repeating ones, day 8 has index 7 and
  // gets the first repeating bonus, and so does day 11.
  const size_t index = std::max(day, 1) - 1;
  return index < first_days.size() ? first_days[index] : repeating[(index - first_days.size()) % repeating.size()];
}

FixedData::FixedData(const std::filesystem::path& folder)
    : accounts(Load<AccountRules>(folder / "accounts.json")),
      bonuses(Load<LoginBonuses>(folder / "login_bonuses.json")),
      notices(Load<std::vector<Notice>>(folder / "notices.json")),
      stampCard(Load<StampCard>(folder / "stamp_card.json")),
      rivals(Load<SampleRivals>(folder / "sample_rivals.json")) {
  for (const auto& file : std::filesystem::directory_iterator(folder / "events")) {
    if (file.path().extension() == ".json") events.push_back(Load<Event>(file));
  }
  // A directory is listed in no set order, so sorting by id gives the same sequence on each run.
  std::ranges::sort(events, {}, &Event::id);
}

}  // namespace server
