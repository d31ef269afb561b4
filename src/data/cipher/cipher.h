#pragma once

#include "data/cipher/primitives.h"

namespace KELMO_APP::Contents::Cipher {

/// One enciphered message as it travels to or from the server; both members are Base64.
struct EncryptedEntry {
  std::string data;
  std::string iv;
};

void Fields(auto& io, EncryptedEntry& entry) {
  io("data", entry.data);
  io("iv", entry.iv);
}

/// The game's three uses of AES, keyed from the settings. What does not decipher throws `CipherError`.
struct AES256CBC {
  enum class Key {
    Ranking,
    RegisterScore,
    EventResult,
    EventAdPoint,
    EventResultAd,
    EventAdBonusPoint,
    Subscription,
    TakeOverEncrypted,
    TakeOverDecrypted,
  };

  /// Messages: a key for each purpose, and a fresh IV each time.
  static EncryptedEntry Encrypt(Key key, std::string_view text);
  static std::string Decrypt(Key key, const EncryptedEntry& encrypted);

  /// The local files: one fixed key and IV.
  static std::vector<std::uint8_t> EncryptSave(ByteView data);
  static std::vector<std::uint8_t> DecryptSave(ByteView data);

  /// The entries of downloaded archives: another fixed pair.
  static std::vector<std::uint8_t> EncryptCPK(ByteView data);
  static std::vector<std::uint8_t> DecryptCPK(ByteView data);
};

struct SHA256 {
  /// The checksum that requests carry for a keyword issued by the server: its HMAC, in hexadecimal.
  static std::string Decrypt(std::string_view keyword);
};

}  // namespace KELMO_APP::Contents::Cipher
