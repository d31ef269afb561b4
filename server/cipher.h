#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// What a key enciphers.
enum class Purpose {
  Ranking,
  RegisterScore,
  EventResult,
  EventAdPoint,
  EventResultAd,
  EventAdBonusPoint,
  Subscription,
  TakeOverRequest,
  TakeOverAnswer,
};

/// An enciphered message as it travels: both parts in Base64.
struct Sealed {
  std::string data;
  std::string iv;
};

/// The keys that the server shares with the game, and what is done with them.
class Cipher {
 public:
  explicit Cipher(const std::filesystem::path& settingsFile);

  /// AES-256-CBC under a fresh IV.
  Sealed Seal(Purpose purpose, std::string_view text) const;
  /// Refuses the request when the message is damaged or was sealed with another key.
  std::string Open(Purpose purpose, const Sealed& message) const;
  /// HMAC-SHA256 in lower-case hexadecimal.
  std::string Checksum(std::string_view text) const;

 private:
  std::vector<std::string> _keys;
  std::string _checksumKey;
};

/// Unguessable lower-case hexadecimal digits, two for each byte.
std::string RandomHex(int bytes);
/// Unguessable decimal digits, the first of them not 0.
std::string RandomDigits(int count);

}  // namespace server
