/*
 * Describes the notices, the prizes that come with them, and the answers of the consent portal.
 * Notices arrive either in full, as part of a larger list, or as bare ids of the unread ones; the
 * ids to mark as read go back in `ReadAccessNotification`. Consent answers share a base with a
 * success flag and errors, and keep their content in a nested `results`.
 */
#pragma once

#include <algorithm>

#include "network/api/core/entry.h"

namespace KELMO_APP::Network::API::Notice {

/// A prize that comes with a notice.
struct PrizeData {
  int pid = 0;
  int ptype = 0;  ///< A `PrizeType`.
  std::string prize_title;
  JSON_FIELDS(PrizeData, pid, ptype, prize_title)
};

struct PrizeInfo {
  std::vector<PrizeData> prizes;
  int count = 0;
  JSON_FIELDS(PrizeInfo, prizes, count)
};

/// One notice.
struct InformationData {
  int info_id = 0;
  int info_type = 0;  ///< 0: a picture; 1: a page.
  int data_type = 0;  ///< 0: news; 1: a new song; 2: a bug.
  std::string title;
  std::string url;
  int order = 0;
  std::string open_date;
  std::string close_date;
  PrizeInfo prize_info;
  JSON_FIELDS(InformationData, info_id, info_type, data_type, title, url, order, open_date, close_date, prize_info)
};

// Holds one section of the list: `offset` and `limit` are also fields of the request, and `total`
// is kept apart from the size of `infos`.
struct GetInformationListEntry : ResponseEntryBase {
  std::vector<InformationData> infos;
  int offset = 0;
  int limit = 0;
  int total = 0;
  JSON_FIELDS(GetInformationListEntry, infos, offset, limit, total)
};

// `infos` has the same key as in `GetInformationListEntry` but holds numbers, so the two answers
// can't be read as each other.
struct GetUnreadInformationListEntry : ResponseEntryBase {
  std::vector<int> infos;  ///< Notice ids.
  int count = 0;
  JSON_FIELDS(GetUnreadInformationListEntry, infos, count)
};

/// The ids of the notices to mark as read.
struct ReadAccessNotification {
  // Sent, not received: ids 3 and 7 are written as an object whose `list` is [3, 7].
  std::vector<int> list;
  JSON_FIELDS(ReadAccessNotification, list)
};

/// The prizes handed out for reading one notice.
struct ReadAccessNotificationData {
  int info_id = 0;
  std::vector<PrizeData> prizes;
  JSON_FIELDS(ReadAccessNotificationData, info_id, prizes)
};

struct ReadAccessNotificationEntry : ResponseEntryBase {
  std::vector<ReadAccessNotificationData> infos;
  JSON_FIELDS(ReadAccessNotificationEntry, infos)
};

struct GetInformationVersionEntry : ResponseEntryBase {
  std::string appli_type;
  std::string version;
  JSON_FIELDS(GetInformationVersionEntry, appli_type, version)
};

}  // namespace KELMO_APP::Network::API::Notice

namespace KELMO_APP::Network::API::Agreement {

/// What every answer of the consent portal begins with.
struct QUORVELResponseEntryBase : ResponseEntryBase {
  // Starts as false, so an entry that was never filled doesn't pass for a success.
  bool ok = false;
  std::vector<std::string> errors;
  JSON_FIELDS(QUORVELResponseEntryBase, ok, errors)
};

struct AgreementInformationDetail {
  // Exactly 1 counts as consent; 0, the default, and other values don't.
  bool Allowed() const { return consent_flg == 1; }

  int consent_type = 0;
  int consent_flg = 0;
  JSON_FIELDS(AgreementInformationDetail, consent_type, consent_flg)
};

struct AgreementInformationResult {
  // One allowed item is enough: flags 0 and 1 give true, 0 and 0 give false. An empty list gives
  // false too.
  bool AvailabilityOfConsentItems() const { return std::ranges::any_of(details, &AgreementInformationDetail::Allowed); }

  std::string user_id;
  std::vector<AgreementInformationDetail> details;
  JSON_FIELDS(AgreementInformationResult, user_id, details)
};

struct GetAgreementInformationEntry : QUORVELResponseEntryBase {
  // A single object despite the plural name.
  AgreementInformationResult results;
  JSON_FIELDS_AFTER(QUORVELResponseEntryBase, GetAgreementInformationEntry, results)
};

struct AgreementUrlResult {
  std::string url;  ///< The consent page.
  JSON_FIELDS(AgreementUrlResult, url)
};

struct GetAgreementUrlEntry : QUORVELResponseEntryBase {
  AgreementUrlResult results;
  JSON_FIELDS_AFTER(QUORVELResponseEntryBase, GetAgreementUrlEntry, results)
};

}  // namespace KELMO_APP::Network::API::Agreement
