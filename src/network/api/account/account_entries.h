#pragma once

#include "network/api/core/entry.h"

namespace KELMO_APP::Network::API::StartUp {

struct ServerTimeEntry : ResponseEntryBase {
  std::string datetime;  ///< "yyyyMMddHHmmss" in the server's time.
  JSON_FIELDS(ServerTimeEntry, datetime)
};

struct ChecksumKeywordIssueEntry : ResponseEntryBase {
  std::string keyword;
  JSON_FIELDS(ChecksumKeywordIssueEntry, keyword)
};

struct StartUpEntry : ResponseEntryBase {
  std::vector<int> collabo_message;
  JSON_FIELDS(StartUpEntry, collabo_message)
};

struct CheckUpdateEntry : ResponseEntryBase {
  int update_flag = 0;  ///< 1: an update is offered; 2: it is required.
  JSON_FIELDS(CheckUpdateEntry, update_flag)
};

}  // namespace KELMO_APP::Network::API::StartUp

namespace KELMO_APP::Network::API::User {

struct UserRegisterEntry : ResponseEntryBase {
  std::string user_key;
  std::string kelmo_no;
  JSON_FIELDS(UserRegisterEntry, user_key, kelmo_no)
};

struct NicknameChangeEntry : ResponseEntryBase {};

struct GetUserInformationEntry : ResponseEntryBase {
  std::string nickname;
  std::string kelmo_no;
  int dontama = 0;
  int doncoin = 0;
  int bonuspoint = 0;
  int portal_connect = 0;
  JSON_FIELDS(GetUserInformationEntry, nickname, kelmo_no, dontama, doncoin, bonuspoint, portal_connect)
};

}  // namespace KELMO_APP::Network::API::User

namespace KELMO_APP::Network::API::TakeOver {

struct TakeOverSettingEntry : ResponseEntryBase {
  std::string timestamp;  ///< A decimal number; 0 while no code is valid.
  JSON_FIELDS(TakeOverSettingEntry, timestamp)
};

/// The deciphered answer of a take-over: the user key and checksum of the account that was taken over.
struct TakeOverExecutionResponseReceiveParameter : KelmoParameterBase {};

}  // namespace KELMO_APP::Network::API::TakeOver

namespace KELMO_APP::Network::API::LoginBonus {

/// One square of the login-bonus sheet.
struct PlannedBonus {
  int type = 0;
  int point = 0;
  std::string image_url;
  int special_flag = 0;
  int secret_flag = 0;
  int new_flag = 0;
  int have_flag = 0;
  JSON_FIELDS(PlannedBonus, type, point, image_url, special_flag, secret_flag, new_flag, have_flag)
};

struct TodaysBonus : PlannedBonus {
  int sheet_flag = 0;
  int pid = 0;
  JSON_FIELDS_AFTER(PlannedBonus, TodaysBonus, sheet_flag, pid)
};

/// How the player placed on one course of a ranked song.
struct Results {
  int course = 0;
  int score = 0;
  int ranking = 0;
  int point = 0;
  JSON_FIELDS(Results, course, score, ranking, point)
};

struct RankingBonus {
  std::string id;
  std::string name;
  std::string title_bg_img;
  Results results;
  JSON_FIELDS(RankingBonus, id, name, title_bg_img, results)
};

struct LoginBonusEntry : ResponseEntryBase {
  int already_get = 0;
  int bonusstamp = 0;
  int bonuspoint = 0;
  std::string message;
  int total_login = 0;
  TodaysBonus todays_bonus;
  std::vector<PlannedBonus> planned_bonus;
  std::vector<RankingBonus> ranking_bonus;
  std::string ranking_date;
  int stocked_bonus = 0;
  JSON_FIELDS(LoginBonusEntry, already_get, bonusstamp, bonuspoint, message, total_login, todays_bonus, planned_bonus,
              ranking_bonus, ranking_date, stocked_bonus)
};

}  // namespace KELMO_APP::Network::API::LoginBonus
