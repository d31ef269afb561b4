/*
 * Holds what the targets share: cutting choices off the input, turning a broken promise into an
 * exception, running the game frame by frame, and working over the player's records and song
 * lists. Launch comes first, since it opens the storage and sets the clock; a target then fills
 * the records and calls UsePlayerRecords and UseSongLists. Those two also change the shared
 * records, and they drop most results, because what counts is whether something throws.
 */
#include "tests/fuzz/targets/harness.h"

#include "content/song/kelmo_melody_category_extractor.h"
#include "content/song/melody_attribute_cache.h"
#include "data/event/user_event_information.h"
#include "data/save/save_cache_data.h"
#include "data/save/side_files.h"
#include "data/song/result_score_parameter.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "platform/clock.h"
#include "platform/storage.h"

namespace fuzz {
namespace {

using namespace KELMO_APP;

// Catches everything, so that no error leaves the routine and Await can throw it to its own
// caller. The pointer leads to a local of Await, which has to outlive the routine.
Task<> KeepError(Task<> task, std::exception_ptr* error) {
  try {
    co_await task;
  } catch (...) {
    *error = std::current_exception();
  }
}

void UseScores() {
  auto& scores = UserInformation::HiScoreProperty();
  for (const auto& [id, course] : scores.GetAllHasScoreMelodies()) {
    scores.GetTotalPlayCount(id);
    scores.GetLastPlayDateTime(id).Format("yyyy/MM/dd");
    KelmoMelodyAttribute song;
    song.MelodyId = id;
    song.Stars = {1, 2, 3, 4};
    SortSong(song);
    scores.SetHiScore({.Name = id, .Course = static_cast<int>(course), .Score = 500'000, .IsClear = true});
  }
  // By now the loop has set a cleared score of 500,000 for each course listed, so these two work
  // on changed scores.
  scores.GetRegisterHighScoreParameters();
  scores.ScoreMerge();
  auto& ranking = UserInformation::RankingProperty();
  for (const auto& play : ranking.GetAllUpdateRankingScore()) {
    // Tested before the removal below uses the difficulty as part of its key.
    Check(IsDefined(play._difficulty), "a queued play is of a known course");
    ranking.RemoveUpdateRankingScore(play._melodyId, play._difficulty, play._updateTime);
  }
}

void UseOwnedSongs() {
  for (const auto& song : UserInformation::PackMelodyProperty().MelodyAttributes()) {
    // The added character takes several bytes in UTF-8, so a title of any origin ends in text
    // beyond ASCII.
    song->AttachTitle(song->Title() + "題");
    UserInformation::PackMelodyProperty().Discard(song->_melodyId);
  }
  for (const auto& song : UserInformation::StampMelodyProperty().StampMelodyAttributes()) {
    UserInformation::StampMelodyProperty().DiscardIfNeeded(song->_melodyId);
  }
  for (const auto& song : UserInformation::DownloadMelodyProperty().GetRightsInfoMelodies()) {
    UserInformation::DownloadMelodyProperty().RemoveDownloadRecord(song._melodyId);
  }
}

}  // namespace

void Check(bool condition, const char* promise) {
  // A logic_error is not a runtime_error, so an Accepts that waits for the latter does not mistake
  // a broken promise for a refusal.
  if (!condition) throw std::logic_error(fmt::format("a broken promise: {}", promise));
}

// An empty input counts as choice 0 and stays empty. The byte is read as unsigned, so 200 among 6
// gives 2; a signed char would make it negative. The count must not be zero.
std::size_t TakeChoice(std::string_view& input, std::size_t count) {
  if (input.empty()) return 0;
  const auto byte = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  return byte % count;
}

// The choice has to fit in one byte and lie below the count given to TakeChoice, or another choice
// comes back.
std::string WithChoice(std::size_t choice, std::string_view rest) {
  return std::string(1, static_cast<char>(choice)).append(rest);
}

std::string_view TakeUntil(std::string_view& input, char separator) {
  const std::string_view taken = input.substr(0, input.find(separator));
  // From "start_up {}" this drops 9 characters and leaves "{}". Without a separator everything is
  // taken, and the minimum keeps the extra 1 from reaching past the end.
  input.remove_prefix(std::min(taken.size() + 1, input.size()));
  return taken;
}

// The extension is compared with its dot, as in ".chart".
std::vector<std::filesystem::path> FilesOfKind(const std::filesystem::path& folder, std::string_view extension) {
  auto files = pack::FilesBelow(folder);
  std::erase_if(files, [&](const auto& file) { return file.extension() != extension; });
  return files;
}

void Game::Launch() {
  // The old app goes before its data folder is removed and before the next one is made, so two
  // never exist side by side.
  _app.reset();
  std::filesystem::remove_all(_folder / "data");
  _app.emplace();
  // An error reported through the hook ends the process at once instead of passing as a message.
  _app->SetErrorHook([](const std::string&) { std::abort(); });
  // Set again on each launch, so that settings changed by one run do not reach the next.
  platform::Settings::Current() = _settings;
  platform::Storage::Current().Open(_folder / "data");
  // A fixed moment, so that whatever depends on the date comes out the same when an input is run
  // again.
  platform::Clock::Current().SetUtcNow(DateTime(2024, 1, 1));
  platform::Clock::Current().SetUtcOffset(AbsoluteTimer::UtcOffset);
  AbsoluteTimer::UpdateConnectTerminalTime();
}

void Game::Await(Task<> task) {
  std::exception_ptr error;
  // Declared after the error, so it is destroyed first, while the routine's pointer is still good.
  Object scope;
  const Handle routine = scope.Start(KeepError(std::move(task), &error));
  while (routine.IsRunning()) _app->Step();
  // Thrown only once the routine has ended, on the caller's own stack, where Accepts can catch it.
  if (error) std::rethrow_exception(error);
}

void UsePlayerRecords() {
  UserProperty& user = UserInformation::Property();
  user.SetFilterAttribute();
  user.SetPrizeItemBundles(user.GetPrizeItems());
  UserInformation::LoginBonusSaveProperty().IsNextBonus();
  UserInformation::InformationVersionProperty().UpdateInformation("1", "2");
  UserInformation::FavoriteMelodyProperty().Reset({"neon"});
  UseScores();
  UseOwnedSongs();

  SaveStampRecord::Property().CheckDateUpdate();
  SaveCollaboAdRecord::Property().GetTotalDailyAdCount();
  SaveCollaboAdRecord::Property().CheckDateUpdate();
  for (const std::string& event : UserEventInformation::Property().GetHasPlayerStatusList()) {
    UserEventInformation::Property().SetEventTargetId(event, 1);
  }
}

// Each list has a record type of its own, which is turned into a KelmoMelodyAttribute so that all
// of them pass through SortSong. The cache is tidied last, after its summaries have been read.
void UseSongLists() {
  for (const auto& summary : SaveCacheData::SaveCPK().MelodyCPKCacheAttributes()) {
    SaveCacheData::SaveCPK().GetFileSize(summary._melodyId);
    SortSong(KelmoMelodyAttribute(summary));
  }
  for (const auto& song : SaveCacheData::InitialMelodyCache().InitialMelodyPacks())
    SortSong(KelmoMelodyAttribute(song));
  for (const auto& song : SaveCacheData::Instance().SubscriptionMelodies().MusicPacks()) {
    SortSong(KelmoMelodyAttribute(song));
  }
  for (const auto& details : SaveCacheData::MelodyExpansionData().music_info) {
    KelmoMelodyAttribute song;
    song.SetExpansionMelodyData(details, false, false);
    SortSong(song);
  }
  SaveCacheData::SaveCPK().OrganizeCache();
}

void SortSong(const KelmoMelodyAttribute& song) {
  using Extractor = KelmoMelodyCategoryExtractor;
  Extractor::GetIndexByCategoryForIncludesSpecial(song);
  Extractor::ConvertStar(song);
  Extractor::ConvertPlayedRecently(song);
  Extractor::ConvertAlphabet(song);
  Extractor::ConvertPlayCount(song);
  Extractor::ConvertGeneration(song);
}

}  // namespace fuzz
