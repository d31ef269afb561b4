#pragma once

#include <optional>
#include <string>

namespace engine {

/// The parts of an absolute web address that decide whether it can be trusted.
struct Url {
  /// Nothing unless the text is a well-formed http or https address.
  static std::optional<Url> Parse(const std::string& text);

  /// True for hosts that never leave this machine.
  bool IsLoopback() const;

  std::string scheme;
  std::string host;  ///< In lower case, without the port.
  std::string path;  ///< With "." and ".." resolved.
};

}  // namespace engine
