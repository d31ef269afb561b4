#pragma once

#include <functional>
#include <mutex>

#include "pack/frame/files.h"

namespace pack {

/// One step from sources to built files.
struct Job {
  /// Unique among jobs; shown as progress. Usually the main source's path.
  std::string name;
  /// Files and whole folders. The job runs again when their contents change, so list the code that shapes the result
  /// ("tools/pack/pictures") beside the assets.
  std::vector<fs::path> inputs;
  /// Makes the files, named by their paths in the output folder. Runs on any thread; throws to fail.
  std::function<Files()> build;
};

/// Keeps an output folder up to date with a set of jobs.
class Packer {
 public:
  explicit Packer(fs::path output);

  const fs::path& Output() const { return _output; }

  /// Runs, in parallel, those of the jobs that are out of date. Jobs of a later call may read what these built.
  void Run(const std::vector<Job>& jobs);

  /// Removes the files that no job makes any more, and returns whether every job succeeded.
  bool Finish();

 private:
  struct Record {
    std::string key;
    std::vector<std::string> outputs;
  };

  std::string KeyOf(const Job& job);
  const std::string& DigestOf(const fs::path& input);
  bool IsFresh(const Job& job, const std::string& key) const;
  void Build(const Job& job, const std::string& key);
  void RemoveStaleFiles();
  void SaveRecords() const;

  fs::path _output;
  std::map<std::string, Record> _previous;
  std::map<std::string, Record> _current;
  std::map<std::string, std::string> _digests;
  std::mutex _mutex;
  std::size_t _due = 0;
  std::size_t _done = 0;
  std::size_t _failures = 0;
};

}  // namespace pack
