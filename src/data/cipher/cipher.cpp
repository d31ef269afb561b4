/*
 * Ties the AES and HMAC primitives to the keys in the current settings, which are looked up at
 * each call. A message carries its own random IV beside the data, while save files and archive
 * entries rely on a fixed key and IV, so a change to those settings leaves existing files
 * unreadable.
 */
#include "data/cipher/cipher.h"

#include <algorithm>

#include "platform/settings.h"

namespace KELMO_APP::Contents::Cipher {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

const platform::Settings::Cipher& Keys() { return platform::Settings::Current().cipher; }

// The position in the enum picks the entry, so the order of Key must match that of the settings.
// Characters after the 32nd are ignored.
ByteView MessageKey(AES256CBC::Key key) {
  const std::string_view source = Keys().messageKeys.at(static_cast<std::size_t>(key));
  return AsBytes(source.substr(0, AesKeySize));
}

}  // namespace

EncryptedEntry AES256CBC::Encrypt(Key key, std::string_view text) {
  const auto iv = RandomBytes(AesIvSize);
  return {.data = ToBase64(EncryptAes(MessageKey(key), iv, AsBytes(text))), .iv = ToBase64(iv)};
}

std::string AES256CBC::Decrypt(Key key, const EncryptedEntry& encrypted) {
  auto iv = FromBase64(encrypted.iv);
  // A longer IV is cut to 16 bytes, but a shorter one stays short and makes the AES call throw.
  iv.resize(std::min(iv.size(), AesIvSize));
  std::string text(AsText(DecryptAes(MessageKey(key), iv, FromBase64(encrypted.data))));
  if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
  return text;
}

std::vector<std::uint8_t> AES256CBC::EncryptSave(ByteView data) {
  return EncryptAes(FixedKey(Keys().saveKey), FixedIv(Keys().saveIv), data);
}

std::vector<std::uint8_t> AES256CBC::DecryptSave(ByteView data) {
  return DecryptAes(FixedKey(Keys().saveKey), FixedIv(Keys().saveIv), data);
}

std::vector<std::uint8_t> AES256CBC::EncryptCPK(ByteView data) {
  return EncryptAes(FixedKey(Keys().archiveKey), FixedIv(Keys().archiveIv), data);
}

std::vector<std::uint8_t> AES256CBC::DecryptCPK(ByteView data) {
  return DecryptAes(FixedKey(Keys().archiveKey), FixedIv(Keys().archiveIv), data);
}

std::string SHA256::Decrypt(std::string_view keyword) {
  return ToLowerHex(HmacSha256(AsBytes(Keys().checksumKey), AsBytes(keyword)));
}

}  // namespace KELMO_APP::Contents::Cipher
