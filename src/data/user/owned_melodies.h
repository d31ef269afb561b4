#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/json/fields.h"

namespace KELMO_APP::Contents::User {
namespace SaveMelodyAttributes {

/// A song that the player owns, perhaps only until some date. The title is kept behind the date, so that the player
/// can still be told what expired once the song itself is gone.
struct SaveMelodyAttributeBase {
  static constexpr std::size_t ExpirationDateLength = 14;

  bool IsExpirationDate() const { return _expirationDate.size() >= ExpirationDateLength; }
  std::string ExpirationDate() const {
    return IsExpirationDate() ? _expirationDate.substr(0, ExpirationDateLength) : "";
  }
  bool HasTitle() const { return _expirationDate.size() > ExpirationDateLength; }
  std::string Title() const { return HasTitle() ? _expirationDate.substr(ExpirationDateLength) : ""; }
  void AttachTitle(const std::string& title) {
    if (IsExpirationDate() && !title.empty()) _expirationDate = ExpirationDate() + title;
  }

  std::string _melodyId;
  std::string _expirationDate;
  JSON_FIELDS(SaveMelodyAttributeBase, _melodyId, _expirationDate)
};

enum class MelodyCategory { Pack, Collabo, Prize, Event };

struct SavePackMelodyAttribute : SaveMelodyAttributeBase {
  bool IsPackMelody() const { return _category == MelodyCategory::Pack; }
  bool IsCollaboMelody() const { return _category == MelodyCategory::Collabo; }
  bool IsEventMelody() const { return _category == MelodyCategory::Event; }

  MelodyCategory _category = MelodyCategory::Pack;
  bool _isSubscription = false;  ///< The song is in the catalogue too, so it outlives this entry.
  JSON_FIELDS_AFTER(SaveMelodyAttributeBase, SavePackMelodyAttribute, _category, _isSubscription)
};

struct SaveStampMelodyAttribute : SaveMelodyAttributeBase {
  void ToNotOwned() { _isAlreadyOwned = false; }

  bool _isAlreadyOwned = false;  ///< The player had the song before taking it as a reward, so it outlives this entry.
  JSON_FIELDS_AFTER(SaveMelodyAttributeBase, SaveStampMelodyAttribute, _isAlreadyOwned)
};

}  // namespace SaveMelodyAttributes

/// The songs that the player owns outside the catalogue. A song has at most one event entry and one "pack" entry, which
/// is of any other category. The lists handed out are copies, so entries can be discarded while walking them.
class PackMelodyProperty {
 public:
  using Entry = std::shared_ptr<SaveMelodyAttributes::SavePackMelodyAttribute>;

  std::vector<Entry> MelodyAttributes() const { return _packMelodyInformations; }
  std::vector<Entry> PackMelodyAttributes() const { return OfKind(false); }
  std::vector<Entry> EventMelodyAttributes() const { return OfKind(true); }

  /// Null when there is none.
  Entry GetPackMelody(const std::string& melodyId) const { return Find(melodyId, false); }
  Entry GetEventMelody(const std::string& melodyId) const { return Find(melodyId, true); }
  bool IsMelodyId(const std::string& melodyId) const { return IsPackMelodyId(melodyId) || IsEventMelodyId(melodyId); }
  bool IsPackMelodyId(const std::string& melodyId) const { return GetPackMelody(melodyId) != nullptr; }
  bool IsEventMelodyId(const std::string& melodyId) const { return GetEventMelody(melodyId) != nullptr; }
  /// Whether the song is owned in the category `Pack` itself.
  bool IsPackOnlyMelodyId(const std::string& melodyId) const;

  /// Does nothing when the song has an entry of that kind.
  void AddPackMelody(SaveMelodyAttributes::MelodyCategory category, std::string melodyId, std::string expirationDate,
                     bool isSubscription);

  /// These remove the song from the device too, unless the player still has it in some other way.
  void Discard(std::string melodyId);
  void DiscardPack(const std::string& melodyId) { DiscardEntry(GetPackMelody(melodyId)); }
  void DiscardEvent(const std::string& melodyId) { DiscardEntry(GetEventMelody(melodyId)); }

  /// Gives a category to the entries of a save file from before there were any.
  void CategoryDiscrimination();

  JSON_FIELDS(PackMelodyProperty, _packMelodyInformations)
  void OnRead() { std::erase(_packMelodyInformations, nullptr); }

 private:
  std::vector<Entry> OfKind(bool isEvent) const;
  Entry Find(const std::string& melodyId, bool isEvent) const;
  void DiscardEntry(const Entry& entry);

  std::vector<Entry> _packMelodyInformations;
};

/// The songs that the player has taken as stamp-card rewards, in the order taken.
class StampMelodyProperty {
 public:
  using Entry = std::shared_ptr<SaveMelodyAttributes::SaveStampMelodyAttribute>;

  bool HasStampMelody() const { return !_stampMelodyInformations.empty(); }
  std::vector<Entry> StampMelodyAttributes() const { return _stampMelodyInformations; }
  /// Null when there is none.
  Entry GetMelody(const std::string& melodyId) const;
  bool IsStampMelodyId(const std::string& melodyId) const { return GetMelody(melodyId) != nullptr; }

  void AddStampMelody(std::string melodyId, std::string expirationDate, bool isAlreadyOwned);
  /// Forgets the reward. True when that also took the song off the device.
  bool DiscardIfNeeded(const std::string& melodyId);

  JSON_FIELDS(StampMelodyProperty, _stampMelodyInformations)
  void OnRead() { std::erase(_stampMelodyInformations, nullptr); }

 private:
  std::vector<Entry> _stampMelodyInformations;
};

}  // namespace KELMO_APP::Contents::User
