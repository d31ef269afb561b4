/*
 * Binds three small records to their files through `RecordFile`. The three loads share
 * `LoadOrRewrite`, which replaces a damaged file by deleting it and saving again through the
 * owner.
 */
#include "data/save/side_files.h"

#include "data/event/user_event_information.h"
#include "data/save/record_file.h"

namespace KELMO_APP::Environment {
namespace {

RecordFile StampFile() { return RecordFile("smr.bin"); }
RecordFile EventAdFile() { return RecordFile("eventAd.bin"); }
RecordFile EventFile() { return RecordFile("event.bin"); }

void LoadOrRewrite(const RecordFile& file, auto& record, auto& owner) {
  if (file.ReadInto(record) != RecordFile::Outcome::Damaged) return;
  // Must precede the save: for the two counter records it resets the memory, so fresh counters are
  // written. Event progress is not reset, so what is in memory gets written.
  owner.Delete();
  owner.Save();
}

}  // namespace

void SaveStampRecord::Save() const { StampFile().Write(_stampCardRecordProperty); }
void SaveStampRecord::Load() { LoadOrRewrite(StampFile(), _stampCardRecordProperty, *this); }
bool SaveStampRecord::IsSaveFileExist() { return StampFile().Exists(); }
void SaveStampRecord::Delete() {
  // Without a file the counters in memory stay as they are.
  if (StampFile().Delete()) _stampCardRecordProperty = {};
}

void SaveCollaboAdRecord::Save() const { EventAdFile().Write(_collaboPointProperty); }
void SaveCollaboAdRecord::Load() { LoadOrRewrite(EventAdFile(), _collaboPointProperty, *this); }
bool SaveCollaboAdRecord::IsSaveFileExist() { return EventAdFile().Exists(); }
void SaveCollaboAdRecord::Delete() {
  if (EventAdFile().Delete()) _collaboPointProperty = {};
}

void SaveEventData::Save() const { EventFile().Write(UserEventInformation::Instance()); }
void SaveEventData::Load() { LoadOrRewrite(EventFile(), UserEventInformation::Instance(), *this); }
bool SaveEventData::IsSaveFileExist() { return EventFile().Exists(); }
void SaveEventData::Delete() { EventFile().Delete(); }

}  // namespace KELMO_APP::Environment
