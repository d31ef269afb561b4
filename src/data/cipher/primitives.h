#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The standard algorithms that the game's ciphers are made of.
namespace KELMO_APP::Contents::Cipher {

using ByteView = std::span<const std::uint8_t>;

/// Data that does not decode or decipher, or a key or IV of the wrong length.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesIvSize = 16;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// The key and IV of a kind of file are slices of the settings' characters, not of the bytes that they spell. Stored
/// files and packed archives depend on it.
inline ByteView FixedKey(std::string_view setting) { return AsBytes(setting.substr(14, AesKeySize)); }
inline ByteView FixedIv(std::string_view setting) { return AsBytes(setting.substr(29, AesIvSize)); }

/// AES-256-CBC, padded by PKCS#7.
std::vector<std::uint8_t> EncryptAes(ByteView key, ByteView iv, ByteView plain);
std::vector<std::uint8_t> DecryptAes(ByteView key, ByteView iv, ByteView enciphered);

std::vector<std::uint8_t> HmacSha256(ByteView key, ByteView data);
/// An AES key derived by PBKDF2 with HMAC-SHA1.
std::vector<std::uint8_t> DeriveKey(std::string_view password, ByteView salt, int iterations);
/// From the system's cryptographic generator.
std::vector<std::uint8_t> RandomBytes(std::size_t count);

std::string ToBase64(ByteView bytes);
std::vector<std::uint8_t> FromBase64(std::string_view text);
std::string ToLowerHex(ByteView bytes);
std::string ToUpperHex(ByteView bytes);

}  // namespace KELMO_APP::Contents::Cipher
