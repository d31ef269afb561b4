/*
 * Wraps OpenSSL's ciphers, digests, random source and Base64 in functions that take views and
 * return buffers of their own. Both AES directions share one routine, and a failure reported by
 * OpenSSL becomes a CipherError through Require.
 */
#include "data/cipher/primitives.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

namespace KELMO_APP::Contents::Cipher {
namespace {

using Buffer = std::vector<std::uint8_t>;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool holds, const char* complaint) {
  if (!holds) throw CipherError(complaint);
}

/// OpenSSL counts in `int`, and its output may be larger than its input.
int LengthOf(ByteView bytes) {
  // Doubling leaves room for padding and for Base64, which turns 3 bytes into 4, so output counts
  // fit an int too. The longest input accepted is 1,073,741,823 bytes.
  Require(std::in_range<int>(bytes.size() * 2), "too much data");
  return static_cast<int>(bytes.size());
}

Buffer RunAes(Direction direction, ByteView key, ByteView iv, ByteView input) {
  // OpenSSL receives bare pointers and reads 32 and 16 bytes from them, so a shorter view would be
  // read past its end.
  Require(key.size() == AesKeySize && iv.size() == AesIvSize, "the key or IV has the wrong length");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                       static_cast<int>(direction)) == 1,
          "AES is not available");

  // The IV size equals the AES block size, and padding adds 1 to 16 bytes: 20 bytes become 32, and
  // 16 also become 32.
  Buffer output(input.size() + AesIvSize);
  int body = 0;
  int tail = 0;
  // The final call writes straight after the body, so it needs the count that the update has set.
  // When deciphering, it is also the step that rejects bad padding or an incomplete last block.
  Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), LengthOf(input)) == 1 &&
              EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1,
          "the data does not decipher");
  output.resize(body + tail);
  return output;
}

}  // namespace

Buffer EncryptAes(ByteView key, ByteView iv, ByteView plain) { return RunAes(Direction::Encrypt, key, iv, plain); }

Buffer DecryptAes(ByteView key, ByteView iv, ByteView enciphered) {
  return RunAes(Direction::Decrypt, key, iv, enciphered);
}

Buffer HmacSha256(ByteView key, ByteView data) {
  Buffer digest(32);
  Require(HMAC(EVP_sha256(), key.data(), LengthOf(key), data.data(), data.size(), digest.data(), nullptr) != nullptr,
          "HMAC is not available");
  return digest;
}

Buffer DeriveKey(std::string_view password, ByteView salt, int iterations) {
  Buffer key(AesKeySize);
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), LengthOf(AsBytes(password)), salt.data(), LengthOf(salt), iterations,
                                 LengthOf(key), key.data()) == 1,
          "PBKDF2 is not available");
  return key;
}

Buffer RandomBytes(std::size_t count) {
  Buffer bytes(count);
  Require(RAND_bytes(bytes.data(), LengthOf(bytes)) == 1, "no random bytes are available");
  return bytes;
}

std::string ToBase64(ByteView bytes) {
  // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a NUL: 4 bytes need
  // 8 + 1. Its return value leaves the NUL out, so the resize drops it.
  Buffer text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), LengthOf(bytes)));
  return std::string(AsText(text));
}

Buffer FromBase64(std::string_view text) {
  if (text.empty()) return {};
  // For text made only of '=', the search gives npos and adding 1 wraps to 0, so the whole text
  // counts as padding.
  const std::size_t digits = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - digits;
  Require(padding <= 2 && text.find('=') >= digits, "the text is not Base64");

  Buffer bytes(text.size());
  const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), LengthOf(AsBytes(text)));
  // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" gives 3, and taking off 2 leaves
  // 1. On failure it returns -1, which this comparison keeps negative instead of converting it to
  // a huge unsigned number.
  Require(std::cmp_greater_equal(length, padding), "the text is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

std::string ToLowerHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }
std::string ToUpperHex(ByteView bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

}  // namespace KELMO_APP::Contents::Cipher
