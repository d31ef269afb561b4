/*
 * Brings the account and scores of an older app into the current save. It runs only while there is
 * no user key here and the old store has one; the import sets that key. The account comes first,
 * then the score text is split into lines and turned into one record for each course played, and a
 * single save call follows at the end.
 */
#include "data/legacy/legacy_import.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "platform/device.h"

namespace KELMO_APP::NativeExisting {
namespace {

constexpr std::size_t BytesPerCharacter = 3;
constexpr std::string_view CharacterMaps =
    "あいうえおかきくけこ"
    "さしすせそたちつてと"
    "なにぬねのはひふへほ"
    "まみむめもやゆよらり"
    "るれろわゐゑをんぁぃ"
    "ぅぇぉゃゅょっゎがぎ"
    "ぐげござじずぜぞだぢ"
    "づでどばびぶべぼぱぴ"
    "ぷぺぽ〜ー？！";
// Each character in the table takes three bytes in UTF-8, so an index times three is its offset.
// The assertion below fails if a character is lost or added.
constexpr int CharacterCount = CharacterMaps.size() / BytesPerCharacter;
static_assert(CharacterCount == 87);

constexpr std::size_t FieldCount = 71;

/// Each course has two runs of fields on a line, which begin at these positions.
struct CourseFields {
  std::size_t summary;  // score, combo, hits, plays, clear flag, last date, last time, today's score, today's date
  std::size_t counts;   // perfect, good, miss, barrage, option
};
// The order is that of the MelodyDifficulty values. Four summaries of nine fill fields 1 to 36 and
// their counts of five fill 37 to 56; the fifth course has 57 to 65 and 66 to 70. With the song in
// field 0 that makes 71.
constexpr std::array<CourseFields, MelodyDifficultyCount> Courses{{{1, 37}, {10, 42}, {19, 47}, {28, 52}, {57, 66}}};

std::optional<int> ParseInteger(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  // For blank text the search gives npos, which is cut to the size here; below, npos + 1 wraps to
  // 0. The text ends up empty and the parse fails without reading out of bounds.
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  text = text.substr(0, text.find_last_not_of(Blanks) + 1);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty pieces between two separators are kept, so later fields hold their positions. The pieces
  // point into the text and must not outlive it.
  for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

/// A line's numbers by field position, or nothing when one is missing or malformed. Field 0 is the song.
std::optional<std::array<int, FieldCount>> ParseNumbers(const std::vector<std::string_view>& fields) {
  // Extra fields at the end of a longer line are ignored.
  if (fields.size() < FieldCount) return std::nullopt;
  std::array<int, FieldCount> numbers{};
  for (std::size_t i = 1; i < FieldCount; ++i) {
    const auto number = ParseInteger(fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

void AddPlayedCourses(std::string_view melodyId, std::span<const int> numbers, std::vector<GameRecordScore>& records) {
  for (std::size_t course = 0; course < Courses.size(); ++course) {
    const auto summary = numbers.subspan(Courses[course].summary);
    const auto counts = numbers.subspan(Courses[course].counts);
    const int score = summary[0];
    const int plays = summary[3];
    const int clearFlag = summary[4];
    if (plays <= 0 && score <= 0 && clearFlag <= 0) continue;
    // The scores are drawn from both runs, in an order of their own. For the second course the
    // score is field 10, the combo 11 and the perfects 42. A clear flag of 1 means cleared, and 2
    // or more a full combo as well. Today's score, summary[7], is not carried over.
    records.push_back({
        .MelodyId = std::string(melodyId),
        .Difficulty = static_cast<MelodyDifficulty>(course),
        .ScoreItems = {score, counts[0], counts[1], counts[2], summary[1], counts[3], plays, counts[4], summary[2]},
        .IsClear = clearFlag > 0,
        .IsFullCombo = clearFlag > 1,
        .LastDate = summary[5],
        .LastTime = summary[6],
        .TodayDate = summary[8],
    });
  }
}

void ImportAccount(const platform::LegacyStore::Option& option) {
  auto& user = UserInformation::Property();
  user._userKey = option.userKey;
  user._userName = AndroidNameListConverter::ConvertNameList(option.nameList);

  // The older app counted its three drum sizes from the smallest.
  auto& settings = UserInformation::MelodyPlaySettingProperty();
  // Sizes 0, 1 and 2 become 2, 1 and 0. Other values pass unchanged to OnRead.
  settings._kelmoSize = option.kelmoSize >= 0 && option.kelmoSize <= 2 ? 2 - option.kelmoSize : option.kelmoSize;
  settings._isTransparent = option.kelmoToumei > 0;
  settings._bgmVolume = option.musicVolume;
  settings._seVolume = option.seVolume;
  // The JSON reader makes this call after filling a record; here the fields were set by hand, so
  // it is made directly.
  settings.OnRead();
}

}  // namespace

std::vector<GameRecordScore> GameRecordConverter::Convert(std::string_view data) {
  std::vector<GameRecordScore> records;
  std::set<std::string_view> seen;
  for (const std::string_view line : Split(data, '\n')) {
    const auto fields = Split(line, ',');
    const auto numbers = ParseNumbers(fields);
    // The first well-formed line for a song wins. The numbers are tested before the insert, so a
    // malformed line does not block a good one after it.
    if (numbers && seen.insert(fields[0]).second) AddPlayedCourses(fields[0], *numbers, records);
  }
  return records;
}

std::string AndroidNameListConverter::ConvertNameList(std::string_view nameList) {
  std::string name;
  // Two digits stand for one character: "0005" gives あか. A pair that is no number or lies outside
  // the table is skipped, and so is an odd digit at the end.
  for (; nameList.size() >= 2; nameList.remove_prefix(2)) {
    const int number = ParseInteger(nameList.substr(0, 2)).value_or(-1);
    if (number >= 0 && number < CharacterCount)
      name += CharacterMaps.substr(number * BytesPerCharacter, BytesPerCharacter);
  }
  return name;
}

bool LegacyImport::Run() {
  const auto& store = platform::LegacyStore::Current();
  if (UserInformation::Property().IsUserKeyExist() || !store.option || store.option->userKey.empty()) return false;

  ImportAccount(*store.option);
  // Without record data the account is imported alone. The records hold their own copy of the song
  // id, since the text passed in may be a temporary that is gone once the loop starts.
  for (const auto& record : GameRecordConverter::Convert(store.recordData.value_or(""))) {
    UserInformation::HiScoreProperty().SetScoreRecord(record);
  }
  UserInformation::Property()._isScoreMergerd = true;
  SaveData::Instance().Save(false);
  return true;
}

}  // namespace KELMO_APP::NativeExisting
