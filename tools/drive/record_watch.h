#pragma once

#include <map>

#include "drive/driver.h"

namespace drive {

/// Fails when the game forgets the user key, a best score or a setting that the player did not ask it to forget.
class RecordWatch {
 public:
  explicit RecordWatch(Driver& driver) : _driver(driver), _last(Record::Current()) {}

  void OnSceneChange(SceneCategory left);
  /// Calls `restart`, and waits for the record to be loaded again.
  void AcrossRestart(const std::function<void()>& restart);

 private:
  struct Record {
    static Record Current();

    std::string userKey;
    std::map<std::string, int> bestScores;
    std::string settings;
  };

  void RequireKeyAndScores(const Record& now) const;

  Driver& _driver;
  Record _last;
};

}  // namespace drive
