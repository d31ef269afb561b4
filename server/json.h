#pragma once

#include <nlohmann/json_fwd.hpp>

namespace server {

using Json = nlohmann::ordered_json;

}  // namespace server
