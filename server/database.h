#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "server/json.h"

struct sqlite3;

namespace server {

/// The accounts and all that they have earned, in one SQLite file. Values reach a statement only as bound parameters.
class Database {
 public:
  using Values = std::vector<std::variant<int64_t, std::string>>;

  /// Makes the folder, the file and the tables when they are missing.
  explicit Database(const std::filesystem::path& folder);

  /// Runs a statement and tells how many rows it changed.
  int Run(const char* sql, const Values& values = {});
  /// An array with one object a row, keyed by the names of the columns.
  Json Rows(const char* sql, const Values& values = {});
  /// The first row, or null.
  Json Row(const char* sql, const Values& values = {});
  /// An array of the first value of each row.
  Json Column(const char* sql, const Values& values = {});
  bool Exists(const char* sql, const Values& values = {});

  /// Keeps all that `work` changes, or nothing if it throws.
  void Transact(const std::function<void()>& work);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace server
