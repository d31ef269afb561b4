#pragma once

#include "data/event/event_caches.h"
#include "network/api/event/collabo_entries.h"
#include "network/api/stamp_card/stamp_card_entries.h"
#include "select/namespaces.h"

namespace KELMO_APP::Scene::Common::AuditionMelodySelect::Core {

/// A song as one of the server's lists gives it. It need not be on the device.
struct AuditionMelodyAttributeBase : KelmoMelodyAttribute {
  AuditionMelodyAttributeBase(const MelodyListDownloadPartsBase& pack, bool isAcquired);

  int FileSize;
  bool IsAcquired;
  bool CanAudition;
};

}  // namespace KELMO_APP::Scene::Common::AuditionMelodySelect::Core

namespace KELMO_APP::Scene::MelodySelectV6::Core {

/// A song of the catalogue.
struct SubscriptionMelodyAttribute : AuditionMelodyAttributeBase {
  SubscriptionMelodyAttribute(const SubscriptionMelodyMusicPack& pack, bool isAcquired);
};

/// A song that a stamp card can give.
class StampMelodyAttribute : public AuditionMelodyAttributeBase {
 public:
  StampMelodyAttribute(const StampMelodyMusicPack& pack, bool isAcquired)
      : AuditionMelodyAttributeBase(pack, isAcquired), _stampIndex(pack.sindex) {}

  int StampIndex() const override { return _stampIndex; }

 private:
  int _stampIndex;
};

/// The entry that lets the game pick a song.
struct RandomMelodyAttribute : KelmoMelodyAttribute {
  RandomMelodyAttribute();
};

/// A song's second entry, under the recommendations.
struct RecommendMelodyAttribute : KelmoMelodyAttribute {
  RecommendMelodyAttribute(const RecommendMelodyData& recommend, int fileSize, bool canAudition, bool isFree);
  /// From the first song of the first pack; throws when there is none.
  explicit RecommendMelodyAttribute(const CollaboAttribute& collabo);

  bool IsFreeMelody() const { return CollaboType == 0; }

  std::string ProductId;
  std::string CollaboId;
  int CollaboType = 0;
  std::string EndDate;  ///< Of the free period.
  int FileSize = 0;
  std::string TitleURL;
  std::string DescriptionURL;
  int Priority = 0;  ///< The smallest is listed first.
  bool CanAudition = false;
};

/// An event, dressed as an entry of the list.
struct CollaboEventMelodyAttribute : KelmoMelodyAttribute {
  explicit CollaboEventMelodyAttribute(const EventListCacheAttribute& event);

  std::string ExpirationDate;
  bool CanPlayable;
  std::string ImageUrl;
  std::shared_ptr<engine::Texture> Texture;
};

/// Whether the server has an excerpt of the entry's song.
bool HasAudition(const KelmoMelodyAttribute& melody);
/// The size of the song's archive where the entry knows it, else 0.
int ListedFileSize(const KelmoMelodyAttribute& melody);
bool IsRandomPick(const KelmoMelodyAttribute& melody);

}  // namespace KELMO_APP::Scene::MelodySelectV6::Core
