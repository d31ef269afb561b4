/*
 * Fills the records that stand in the song list beside the plain songs: catalogue entries, the
 * random pick, recommendations and events. The constructors copy the given data into the fields,
 * and some also set the genre that MelodySorter groups by. The helpers at the end let callers ask
 * for the excerpt, the size or the random pick without knowing the record's type.
 */
#include "select/list/melody_records.h"

#include "content/song/kelmo_core_common_constant.h"

namespace KELMO_APP::Scene::Common::AuditionMelodySelect::Core {

// Just the string "1" allows the excerpt; an empty or different flag means none.
AuditionMelodyAttributeBase::AuditionMelodyAttributeBase(const MelodyListDownloadPartsBase& pack, bool isAcquired)
    : KelmoMelodyAttribute(pack),
      FileSize(pack.file_size),
      IsAcquired(isAcquired),
      CanAudition(pack.sample_allowed_flags == "1") {}

}  // namespace KELMO_APP::Scene::Common::AuditionMelodySelect::Core

namespace KELMO_APP::Scene::MelodySelectV6::Core {
namespace {

// Any value but 0 makes IsFreeMelody false.
constexpr int PaidCollaboType = 2;

}  // namespace

SubscriptionMelodyAttribute::SubscriptionMelodyAttribute(const SubscriptionMelodyMusicPack& pack, bool isAcquired)
    : AuditionMelodyAttributeBase(pack, isAcquired) {
  IsNew = pack.new_flag == 1;
}

RandomMelodyAttribute::RandomMelodyAttribute() {
  Genre = GenreCategory::Download;
  MelodyId = KelmoCoreCommonConstant::RandomMelodyId;
  Title = "ランダム";
  MainTitle = "ランダムでえらぶ";
  // Gives the entry zero stars for four courses, so that ClearFilter finds courses 0 to 3 and
  // SortByStar can read them.
  Stars.resize(4);
  Branches.resize(4);
  ToDefaultBGM();
}

// Leaves the genre unset; MakeRecommendation sets it once it has copied the song's data.
RecommendMelodyAttribute::RecommendMelodyAttribute(const RecommendMelodyData& recommend, int fileSize, bool canAudition,
                                                   bool isFree)
    : CollaboType(isFree ? 0 : PaidCollaboType),
      FileSize(fileSize),
      Priority(recommend.priority),
      CanAudition(canAudition) {
  MelodyId = recommend.id;
}

RecommendMelodyAttribute::RecommendMelodyAttribute(const CollaboAttribute& collabo)
    : CollaboId(collabo.collabo_id), CollaboType(collabo.collabo_pay_type), EndDate(collabo.collabo_end_date) {
  const CollaboMusicPack& pack = collabo.music_pack.at(0);
  const CollaboMusicEntry& song = pack.music_entry.at(0);
  MelodyId = song.id;
  ProductId = pack.product_id;
  FileSize = song.file_size;
  TitleURL = song.title_img;
  DescriptionURL = song.description_img;
  Priority = song.priority;
}

CollaboEventMelodyAttribute::CollaboEventMelodyAttribute(const EventListCacheAttribute& event)
    : ExpirationDate(event.DateTime), CanPlayable(event.CanPlayable()), ImageUrl(event.BannerUrl) {
  MelodyId = event.Id;
  // Puts the event in the first group of the orders that have groups.
  Genre = GenreCategory::Event;
  ToDefaultBGM();
}

bool HasAudition(const KelmoMelodyAttribute& melody) {
  // Covers the catalogue and stamp records. RecommendMelodyAttribute has the same field but not
  // this base, so it takes a cast of its own.
  if (const auto* listed = dynamic_cast<const AuditionMelodyAttributeBase*>(&melody)) return listed->CanAudition;
  const auto* recommended = dynamic_cast<const RecommendMelodyAttribute*>(&melody);
  return recommended && recommended->CanAudition;
}

int ListedFileSize(const KelmoMelodyAttribute& melody) {
  if (const auto* listed = dynamic_cast<const AuditionMelodyAttributeBase*>(&melody)) return listed->FileSize;
  const auto* recommended = dynamic_cast<const RecommendMelodyAttribute*>(&melody);
  // A plain song record carries no size, which gives 0, unlike the -1 of GetFileSize.
  return recommended ? recommended->FileSize : 0;
}

bool IsRandomPick(const KelmoMelodyAttribute& melody) {
  return melody.MelodyId == KelmoCoreCommonConstant::RandomMelodyId;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Core
