#pragma once

#include <string>

#include "server/call.h"

namespace server {

/// An HTTP answer.
struct Reply {
  int status = 200;
  std::string type = "application/json";
  std::string body;
};

/// Answers a GET: an archive, a picture or a web page. `consentId` is the query's "user_id", if it has one.
Reply ServeFile(const Call& call, const std::string& path, const std::string& consentId);

}  // namespace server
