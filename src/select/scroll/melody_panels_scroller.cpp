/*
 * Picks the song the list opens on, opens its pop-up once if asked, and drives the sound and the
 * pop-up for the centre row. SetUp just notes the slot to open; OnPostSetupItems raises
 * _isForceOpen, and the next OnLateUpdate finds the row and opens it. Otherwise the pop-up opens
 * from OnCenterUpdate, once the list has come to rest.
 */
#include "select/scroll/melody_panels_scroller.h"

#include "content/song/kelmo_melody_category_extractor.h"
#include "content/song/melody_attribute_cache.h"
#include "data/user/user_information.h"
#include "select/list/melody_records.h"

namespace KELMO_APP::Scene::MelodySelectV6::Contents::Scroll {
namespace {

bool IsOrdinary(const KelmoMelodyAttribute& melody) {
  return !KelmoMelodyCategoryExtractor::IsSpecialGenre(melody.Genre);
}

// False just when the last play was in the recommend tab, _isPlayShow is set and the remembered
// song cannot be played.
bool CanOpenCourseDialog() {
  const UserProperty& user = UserInformation::Property();
  return !user.IsRecommendTabPlayed() || !UserInformation::MelodyPlaySettingProperty()._isPlayShow ||
         MelodyAttributeCache::Instance().CanPlay(user._melodyId, false);
}

}  // namespace

void MelodyPanelsScroller::SetUp(const MelodyList& melodies, InitialOpenOrder initialOpenOrder) {
  FilterPanelsScrollerBase::SetUp(melodies);
  if (Slots().empty()) return;

  const std::optional<int> firstOrdinary = FindSlot(IsOrdinary);
  if (firstOrdinary) UserInformation::Property().SetInitialTargetMelodyId(Slots()[*firstOrdinary].Attribute->MelodyId);
  // In order of preference: the song last played, the first ordinary one, slot 0. If the last song
  // is not found and slots 0 to 2 are special, an ordinary song in slot 3 is the start.
  const int start = FindLastPlayedSlot().value_or(firstOrdinary.value_or(0));
  CenterOn(start);
  if (initialOpenOrder != InitialOpenOrder::None && CanOpenCourseDialog()) _scorePanelOpenedIndex = start;
}

void MelodyPanelsScroller::Rebuild(const MelodyList& melodies, bool isSamePanelFocus, bool isCheckGenre) {
  // An empty list has no focus to keep, so it is set up anew, without opening the pop-up.
  if (Slots().empty()) return SetUp(melodies, InitialOpenOrder::None);
  FilterPanelsScrollerBase::Rebuild(melodies, isSamePanelFocus, isCheckGenre);
}

void MelodyPanelsScroller::OnPostSetupItems() {
  FilterPanelsScrollerBase::OnPostSetupItems();
  _isForceOpen = true;
}

void MelodyPanelsScroller::OnCategoryClick(int key) {
  if (!IsPopupAnimating()) FilterPanelsScrollerBase::OnCategoryClick(key);
}

void MelodyPanelsScroller::OnLateUpdate() {
  if (!std::exchange(_isForceOpen, false) || !_scorePanelOpenedIndex) return;
  if (auto* panel = dynamic_cast<MelodyItemPanel*>(FindPanel(*_scorePanelOpenedIndex))) panel->OpenFromStarted();
  // Reset even if no row was found, so the opening is tried once.
  _scorePanelOpenedIndex.reset();
}

std::optional<int> MelodyPanelsScroller::FindLastPlayedSlot() const {
  const UserProperty& user = UserInformation::Property();
  const auto find = [&](auto isRightTab) {
    return FindSlot([&](const KelmoMelodyAttribute& melody) {
      return melody.MelodyId == user._melodyId && isRightTab(UserProperty::GetTabState(melody.Genre));
    });
  };
  // The song must first match in the tab it was played from; the wider search below is for plays
  // from the recommend tab.
  if (const auto slot = find([&](TabState tab) { return tab == user._tabState; })) return slot;
  // Recommendations come and go, while the song stays.
  return user.IsRecommendTabPlayed() ? find([](TabState) { return true; }) : std::nullopt;
}

void MelodyItemPanel::OpenFromStarted() {
  _list->Popup().OpenFromStarted(_melodyAttribute, GetExpirationDate(), SizeReceiver());
}

void MelodyItemPanel::SetChildrenPanel() {
  FilterItemPanelBase::SetChildrenPanel();
  // Rows are reused, so the date and the mark are set even when empty or false, or those of the
  // former song would stay.
  _daysLeftOwner->SetDay(GetExpirationDate());
  _new->SetActive(_melodyAttribute->IsNew);
}

void MelodyItemPanel::OnCenterUpdate() {
  _soundPlayer->PlaySelect(ActualIndex());
  if (IsListMoving()) return _soundPlayer->Stop();
  _melodyAttribute->IsCached() ? _soundPlayer->Play(*_melodyAttribute) : _soundPlayer->PlayWaitBGM();
  if (ShouldOpenPopup()) _list->Popup().SetUp(_melodyAttribute, GetExpirationDate(), SizeReceiver());
}

// Sources are tried in turn: a stamp reward with an expiry, a free recommendation, then a pack
// outside the subscription. A reward without an expiry falls through to the next, and an empty
// string means no date.
std::string MelodyItemPanel::GetExpirationDate() const {
  const std::string& id = _melodyAttribute->MelodyId;
  const auto reward = UserInformation::StampMelodyProperty().GetMelody(id);
  if (reward && reward->IsExpirationDate()) return reward->ExpirationDate();

  const auto* recommended = dynamic_cast<const RecommendMelodyAttribute*>(_melodyAttribute.get());
  if (recommended && recommended->IsFreeMelody()) return recommended->EndDate;

  const auto pack = UserInformation::PackMelodyProperty().GetPackMelody(id);
  return pack && !pack->_isSubscription ? pack->ExpirationDate() : "";
}

MelodyDifficultySelectionPanel::SizeReceiver MelodyItemPanel::SizeReceiver() {
  return Owned([this](Vec2 size) { PanelUpdate(size); });
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Contents::Scroll
