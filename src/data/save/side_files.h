#pragma once

#include "data/event/collabo_ad_record_property.h"
#include "data/stamp/stamp_card_record_property.h"
#include "framework/utility/singleton.h"

// The small files beside the main save. Loading a missing one changes nothing; a damaged one is written afresh without
// a word to the player. A failed write is thrown.
namespace KELMO_APP::Environment {

/// "smr.bin": the stamp advert counters.
class SaveStampRecord : public SingletonObject<SaveStampRecord> {
 public:
  static StampCardRecordProperty& Property() { return Instance()._stampCardRecordProperty; }

  void Save() const;
  void Load();
  static bool IsSaveFileExist();
  /// Also resets the counters, if there was a file.
  void Delete();

 private:
  StampCardRecordProperty _stampCardRecordProperty;
};

/// "eventAd.bin": the event advert counters. They belong to the device, and outlive a change of account.
class SaveCollaboAdRecord : public SingletonObject<SaveCollaboAdRecord> {
 public:
  static CollaboAdRecordProperty& Property() { return Instance()._collaboPointProperty; }

  void Save() const;
  void Load();
  static bool IsSaveFileExist();
  /// Also resets the counters, if there was a file.
  void Delete();

 private:
  CollaboAdRecordProperty _collaboPointProperty;
};

/// "event.bin": the stored half of `UserEventInformation`.
class SaveEventData : public SingletonObject<SaveEventData> {
 public:
  void Save() const;
  void Load();
  static bool IsSaveFileExist();
  /// Leaves the progress in memory as it is.
  void Delete();
};

}  // namespace KELMO_APP::Environment
