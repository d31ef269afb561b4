#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KELMO_APP::Network::API::StampCard {
struct GetStampCardEntry;
}

namespace KELMO_APP::Contents::User {

/// One page of the stamp card.
struct StampCardElement {
  int Max = 0;  ///< Stamps that fill the page.
  int Count = 0;
  bool IsDownload = false;  ///< Its reward has been taken.
  std::string BgUrl;
  std::string Flavor;
};

/// The stamp card as the server last gave it. Never stored; before the first answer it has no id and no pages.
struct StampCardProperty {
  /// Used in place of a page number to mean the whole card's reward.
  static constexpr int CompleteIndex = 99;

  StampCardProperty() = default;
  /// Also notes the card's state in "smr.bin", to be shown while offline.
  explicit StampCardProperty(const Network::API::StampCard::GetStampCardEntry& entry);

  int CardCount() const { return static_cast<int>(Cards.size()); }
  /// Every page's reward has been taken.
  bool IsCompletedBonus() const { return GetStampCardIndex() == CardCount(); }
  /// So has the completion reward.
  bool IsClose() const { return IsCompletedBonus() && IsDownload; }
  /// A reward is waiting. A card without pages has taken them all, so only its completion reward can wait.
  bool CanDownload() const;
  bool CanGetStamp() const;

  /// The earliest page with a reward still to collect, or the page count.
  int GetStampCardIndex() const;
  /// The first page that is not full, or the page count.
  int GetAdStampCardIndex() const;
  /// The page being filled, or the last when all are full.
  std::optional<StampCardElement> GetStampCard() const;

  /// Whether the card must be fetched again: there is none, or it has ended.
  bool IsUpdateStampCardInformation() const;

  std::string StampId;
  std::vector<StampCardElement> Cards;
  bool IsDownload = false;  ///< The completion reward has been taken.
  std::string EndDate;
};

}  // namespace KELMO_APP::Contents::User
