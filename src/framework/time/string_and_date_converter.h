#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace KELMO_APP {

using platform::DateTime;
using platform::TimeSpan;

namespace Common::Utility::Extension {

/// Dates as the server and the stored records write them: fourteen digits, "yyyyMMddHHmmss".
struct StringAndDateConverter {
  /// Stands for "long ago", and for any text that is no date.
  static constexpr std::string_view InitialDate = "20000101010101";

  static DateTime Convert(std::string_view text) {
    return DateTime::TryParse(text).value_or(*DateTime::TryParse(InitialDate));
  }
  static std::string Convert(DateTime time) { return time.Format("yyyyMMddHHmmss"); }
};

}  // namespace Common::Utility::Extension

using Common::Utility::Extension::StringAndDateConverter;

}  // namespace KELMO_APP
