/*
 * Rebuilds only the jobs whose inputs have changed since the last run, judged by digests of those
 * inputs. The constructor loads the saved records into `_previous`. Run copies the fresh ones to
 * `_current` and drops the others, then worker threads build the due jobs and add their new
 * records. Finish deletes files that no current record names and saves what is left; it comes
 * after the last Run, because it clears `_previous`.
 */
#include "pack/frame/packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <thread>

namespace pack {
namespace {

/// What the last run built. A line for each job: its name, key and outputs, between tabs.
constexpr std::string_view RecordsName = ".records";

}  // namespace

Packer::Packer(fs::path output) : _output(std::move(output)) {
  if (!fs::exists(_output / RecordsName)) return;
  std::istringstream lines(ReadText(_output / RecordsName));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string name;
    std::getline(fields, name, '\t');
    Record& record = _previous[name];
    std::getline(fields, record.key, '\t');
    for (std::string path; std::getline(fields, path, '\t');) record.outputs.push_back(path);
  }
}

void Packer::Run(const std::vector<Job>& jobs) {
  // An earlier call may have built files that these jobs read, so digests are shared only within
  // one call.
  _digests.clear();
  std::vector<std::pair<const Job*, std::string>> due;
  for (const Job& job : jobs) {
    std::string key = KeyOf(job);
    if (IsFresh(job, key)) {
      _current[job.name] = _previous.at(job.name);
    } else {
      _previous.erase(job.name);
      due.emplace_back(&job, std::move(key));
    }
  }
  if (due.empty()) return;
  // Forget the old results first, so that an interrupted run never leaves new files under old keys.
  SaveRecords();
  _due += due.size();

  std::atomic<std::size_t> next = 0;
  // The count may be reported as 0, and clamp needs an upper bound of at least 1, which the return
  // above ensures. The threads join when `workers` is destroyed, before the `next` and `due` that
  // they refer to.
  std::vector<std::jthread> workers(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, due.size()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t i = next++; i < due.size(); i = next++) Build(*due[i].first, due[i].second);
    });
  }
}

bool Packer::Finish() {
  // A failed job has no current record, so its earlier outputs would look stale.
  if (_failures == 0) RemoveStaleFiles();
  _previous.clear();
  SaveRecords();
  if (_failures > 0) fmt::print(stderr, "{} of {} content jobs failed\n", _failures, _due);
  return _failures == 0;
}

std::string Packer::KeyOf(const Job& job) {
  std::string key;
  for (const fs::path& input : job.inputs) key += input.native() + DigestOf(input);
  return Digest(key);
}

const std::string& Packer::DigestOf(const fs::path& input) {
  // An empty string marks a digest not made yet. The reference survives the recursive calls below,
  // since std::map never moves its entries.
  std::string& digest = _digests[input];
  if (!digest.empty()) return digest;
  if (fs::is_regular_file(input)) return digest = Digest(ReadText(input));
  std::string listing;
  // With the paths in the listing, renaming a file changes the folder's digest too.
  for (const fs::path& file : FilesBelow(input)) listing += file.native() + DigestOf(file);
  return digest = Digest(listing);
}

bool Packer::IsFresh(const Job& job, const std::string& key) const {
  const auto record = _previous.find(job.name);
  return record != _previous.end() && record->second.key == key &&
         std::ranges::all_of(record->second.outputs, [&](const auto& path) { return fs::exists(_output / path); });
}

void Packer::Build(const Job& job, const std::string& key) {
  try {
    Record record{key};
    for (const auto& [path, bytes] : job.build()) {
      WriteFile(_output / path, AsText(bytes));
      record.outputs.push_back(path);
    }
    // Building and writing run unlocked; the lock guards the records, the counters and the order
    // of the messages.
    const std::scoped_lock lock(_mutex);
    _current[job.name] = std::move(record);
    fmt::print("[{}/{}] Packed {}\n", ++_done, _due, job.name);
    std::fflush(stdout);
  } catch (const std::exception& error) {
    const std::scoped_lock lock(_mutex);
    ++_done;
    ++_failures;
    const bool located = dynamic_cast<const SourceError*>(&error) != nullptr;
    fmt::print(stderr, "error: {}{}\n", located ? "" : job.name + ": ", error.what());
  }
}

void Packer::RemoveStaleFiles() {
  std::set<std::string> wanted{_output / RecordsName};
  for (const auto& [name, record] : _current) {
    for (const std::string& path : record.outputs) wanted.insert(_output / path);
  }
  for (const fs::path& file : FilesBelow(_output)) {
    if (!wanted.contains(file)) fs::remove(file);
  }
}

void Packer::SaveRecords() const {
  auto records = _current;
  // insert keeps entries that exist, so a current record wins over a previous one.
  records.insert(_previous.begin(), _previous.end());
  std::string text;
  for (const auto& [name, record] : records) {
    text += fmt::format("{}\t{}", name, record.key);
    for (const std::string& path : record.outputs) text += '\t' + path;
    text += '\n';
  }
  WriteFile(_output / RecordsName, text);
}

}  // namespace pack
