#pragma once

#include <string>
#include <vector>

#include "framework/time/string_and_date_converter.h"
#include "network/api/stamp_card/stamp_card_entries.h"

namespace KELMO_APP::Scene::Common::StampCard {

/// How a page stands: not reached yet, full, full with its reward taken, or being filled.
enum class LockType { Lock, Clear, Get, Active };

/// What the window shows of the player's card.
struct StampCardParameter {
  struct Card {
    int Count = 0;
    int MaxCount = 0;
    LockType Lock = LockType::Lock;
    std::string Flavor;
  };

  int Page = 0;  ///< The page to show first.
  std::vector<Card> Cards;
  DateTime Expiration;
};

/// Stamps that have just been earned.
struct GetStampParameter {
  explicit GetStampParameter(const Network::API::StampCard::GetStampEntryBase& entry)
      : Count(entry.getnum),
        TotalCount(entry.totalnum),
        StampId(entry.sid),
        Page(std::max(entry.snumber, 1) - 1),
        EndDate(entry.end_date) {}

  int Count;
  int TotalCount;  ///< On the page, these included.
  std::string StampId;
  int Page;
  std::string EndDate;
};

}  // namespace KELMO_APP::Scene::Common::StampCard
