#include "server/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "server/files.h"
#include "server/wire.h"

namespace server {
namespace {

constexpr int KeySize = 32;
constexpr int BlockSize = 16;

// In the order of Purpose.
constexpr std::array KeySettings = {"ranking",        "register_score",      "event_result",
                                    "event_ad_point", "event_result_ad",     "event_ad_bonus_point",
                                    "subscription",   "take_over_encrypted", "take_over_decrypted"};

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string RandomBytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), count) != 1) throw std::runtime_error("no random bytes");
  return bytes;
}

std::string Hex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const int length = EVP_DecodeBlock(Out(bytes), In(text), Length(text)) - padding;
  Require(length > 0, Code::BadParameter, "not Base64");
  bytes.resize(length);
  return bytes;
}

std::string Transform(Direction direction, std::string_view key, std::string_view iv, std::string_view input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::string output(input.size() + BlockSize, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) == 1 &&
      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) == 1 &&
      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1;
  Require(done, Code::BadParameter, "the data cannot be deciphered");
  output.resize(body + tail);
  return output;
}

std::string KeyText(const nlohmann::json& settings, const std::string& name) {
  std::string text = settings.at("cipher").at(name);
  if (text.size() < KeySize) throw std::runtime_error("cipher." + name + " is too short");
  return text;
}

}  // namespace

Cipher::Cipher(const std::filesystem::path& settingsFile) {
  ReadJson(settingsFile, [this](const nlohmann::json& settings) {
    for (const char* name : KeySettings) _keys.push_back(KeyText(settings, name).substr(0, KeySize));
    _checksumKey = KeyText(settings, "checksum_key");
  });
}

Sealed Cipher::Seal(Purpose purpose, std::string_view text) const {
  const std::string iv = RandomBytes(BlockSize);
  return {ToBase64(Transform(Direction::Encipher, _keys.at(static_cast<size_t>(purpose)), iv, text)), ToBase64(iv)};
}

std::string Cipher::Open(Purpose purpose, const Sealed& message) const {
  const std::string iv = FromBase64(message.iv);
  Require(iv.size() >= BlockSize, Code::BadParameter, "the IV is too short");
  return Transform(Direction::Decipher, _keys.at(static_cast<size_t>(purpose)), iv, FromBase64(message.data));
}

std::string Cipher::Checksum(std::string_view text) const {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned length = 0;
  HMAC(EVP_sha256(), _checksumKey.data(), Length(_checksumKey), In(text), text.size(), Out(digest), &length);
  return Hex(digest.substr(0, length));
}

std::string RandomHex(int bytes) { return Hex(RandomBytes(bytes)); }

std::string RandomDigits(int count) {
  std::string digits;
  for (const unsigned char byte : RandomBytes(count)) {
    digits += static_cast<char>(digits.empty() ? '1' + byte % 9 : '0' + byte % 10);
  }
  return digits;
}

}  // namespace server
