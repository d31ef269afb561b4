#include "server/database.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

namespace server {
namespace {

// Several games may share the file.
constexpr int BusyTimeoutMs = 5000;

// A column that an answer carries as it stands has that answer's name.
constexpr const char* Schema = R"(
  PRAGMA synchronous = NORMAL;
  PRAGMA journal_mode = WAL;
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS opening (time INTEGER);
  CREATE TABLE IF NOT EXISTS checksums (checksum TEXT PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, user_key TEXT UNIQUE, kelmo_no TEXT UNIQUE, nickname TEXT, deleted INTEGER DEFAULT 0,
    passcode_hash TEXT DEFAULT '', passcode_expiry INTEGER DEFAULT 0,
    login_day INTEGER DEFAULT 0, total_login INTEGER DEFAULT 0, bonuspoint INTEGER DEFAULT 0,
    consent_id TEXT UNIQUE, consent_callback TEXT DEFAULT '', consented INTEGER DEFAULT 0,
    favorites TEXT DEFAULT '[]');
  CREATE TABLE IF NOT EXISTS read_notices (account INTEGER, notice INTEGER, PRIMARY KEY (account, notice));
  CREATE TABLE IF NOT EXISTS prizes (
    account INTEGER, prize INTEGER, downloaded INTEGER DEFAULT 0, PRIMARY KEY (account, prize));
  CREATE TABLE IF NOT EXISTS packs (account INTEGER, song TEXT, PRIMARY KEY (account, song));
  CREATE TABLE IF NOT EXISTS plays (
    account INTEGER, song TEXT, course INTEGER, time INTEGER, score INTEGER,
    PRIMARY KEY (account, song, course, time, score));
  CREATE TABLE IF NOT EXISTS scores (
    music_id TEXT, course INTEGER, month INTEGER, account INTEGER, score INTEGER DEFAULT -1,
    good INTEGER, possible INTEGER, ng INTEGER, combo INTEGER, barrage INTEGER, rate INTEGER, options INTEGER,
    achieved INTEGER, crown INTEGER DEFAULT 0, playcount INTEGER DEFAULT 0, lastplayed_timestamp INTEGER DEFAULT 0,
    PRIMARY KEY (music_id, course, month, account));
  CREATE TABLE IF NOT EXISTS stamps (account INTEGER, card INTEGER, count INTEGER, PRIMARY KEY (account, card));
  CREATE TABLE IF NOT EXISTS stamp_rewards (
    account INTEGER, card INTEGER, page INTEGER, song TEXT, expiry INTEGER, PRIMARY KEY (account, card, page));
  CREATE TABLE IF NOT EXISTS event_players (
    account INTEGER, event TEXT, point INTEGER DEFAULT 0, sp_ad_flag INTEGER DEFAULT 0, bonus_count INTEGER DEFAULT 0,
    advert_day INTEGER DEFAULT 0, advert_count INTEGER DEFAULT 0, PRIMARY KEY (account, event));
  CREATE TABLE IF NOT EXISTS event_stages (
    account INTEGER, event TEXT, difficulty INTEGER, stage INTEGER, open INTEGER, clear INTEGER,
    PRIMARY KEY (account, event, difficulty, stage));
  CREATE TABLE IF NOT EXISTS event_clears (
    account INTEGER, event TEXT, difficulty INTEGER, seconds INTEGER, PRIMARY KEY (account, event, difficulty));
  COMMIT;
)";

int Bind(sqlite3_stmt* statement, int index, int64_t number) { return sqlite3_bind_int64(statement, index, number); }

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Json ReadValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    default:
      return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  }
}

Json ReadRow(sqlite3_stmt* statement) {
  Json row = Json::object();
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    row[sqlite3_column_name(statement, column)] = ReadValue(statement, column);
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& folder) : _connection(nullptr, sqlite3_close) {
  std::filesystem::create_directories(folder);
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open((folder / "accounts.sqlite").c_str(), &connection);
  _connection.reset(connection);
  Check(opened);
  sqlite3_busy_timeout(connection, BusyTimeoutMs);
  Check(sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw std::runtime_error(std::string("accounts.sqlite: ") + sqlite3_errmsg(_connection.get()));
}

Json Database::Rows(const char* sql, const Values& values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int index = 0;
  for (const auto& value : values) {
    Check(std::visit([&](const auto& content) { return Bind(prepared, ++index, content); }, value));
  }

  Json rows = Json::array();
  int step = sqlite3_step(prepared);
  for (; step == SQLITE_ROW; step = sqlite3_step(prepared)) rows.push_back(ReadRow(prepared));
  Check(step);
  return rows;
}

int Database::Run(const char* sql, const Values& values) {
  Rows(sql, values);
  return sqlite3_changes(_connection.get());
}

Json Database::Row(const char* sql, const Values& values) {
  Json rows = Rows(sql, values);
  return rows.empty() ? Json() : std::move(rows.front());
}

Json Database::Column(const char* sql, const Values& values) {
  Json column = Json::array();
  for (const Json& row : Rows(sql, values)) column.push_back(row.front());
  return column;
}

bool Database::Exists(const char* sql, const Values& values) { return !Rows(sql, values).empty(); }

void Database::Transact(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace server
