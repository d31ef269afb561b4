/*
 * Checks the encryption of saves and messages and the keyed hash, first against fixed results and
 * then by round trips and damaged input. DataTest loads the settings that hold the keys, and the
 * first test replaces some of them before it encrypts.
 */
#include "tests/data/data_test.h"

namespace KELMO_APP {
namespace {

using CipherTest = DataTest;
using Key = AES256CBC::Key;

// The expected values are those of `openssl enc -aes-256-cbc` and `openssl dgst -sha256 -hmac`.
TEST_F(CipherTest, SlicesItsKeysFromTheSettings) {
  auto& keys = platform::Settings::Current().cipher;
  // The key and the IV are 56 characters each, more than the 32 and 16 bytes that AES-256-CBC
  // takes, so the results depend on which part is cut out.
  keys.saveKey = "0123456789abcdef0123456789abcdef0123456789abcdef01234567";
  keys.saveIv = "fedcba9876543210fedcba9876543210fedcba9876543210fedcba98";
  keys.checksumKey = std::string(64, 'a');
  // The entry under Key::Subscription below is decrypted with this slot.
  keys.messageKeys[6] = keys.saveKey;

  EXPECT_EQ(ToBase64(AES256CBC::EncryptSave(AsBytes("kelmo"))), "xRif8y98V+U49t9vDcbebA==");
  // The IV text is longer than 16 bytes, and what follows "0123456789abcdef" must be ignored.
  EXPECT_EQ(AES256CBC::Decrypt(Key::Subscription,
                               {"UGxHNkVaPcNkZHBwk6K1yQ==", ToBase64(AsBytes("0123456789abcdef and more"))}),
            "kelmo");
  EXPECT_EQ(SHA256::Decrypt("keyword"), "79621ddb42883c74db905e155bcc18fbf65694a6b06ed11105be8149be90cb11");
}

TEST_F(CipherTest, EachMessageHasItsOwnIv) {
  // The lengths matter for padding: nothing, multi-byte characters, and exactly 16 bytes, which
  // takes a whole further block.
  for (const std::string text : {"", "ケルモ", "sixteen letters!"}) {
    const auto first = AES256CBC::Encrypt(Key::Ranking, text);
    EXPECT_NE(first.data, AES256CBC::Encrypt(Key::Ranking, text).data);
    EXPECT_EQ(AES256CBC::Decrypt(Key::Ranking, first), text);
  }
  // A byte order mark at the start does not survive the round trip.
  EXPECT_EQ(AES256CBC::Decrypt(Key::Ranking, AES256CBC::Encrypt(Key::Ranking, "\uFEFF{}")), "{}");
}

TEST_F(CipherTest, RejectsWhatIsDamaged) {
  const auto good = AES256CBC::Encrypt(Key::Ranking, "text");
  // In order: text that is not Base64, padding alone, three bytes where whole blocks of 16 are
  // needed, no data, an IV of three bytes, and no IV.
  const EncryptedEntry cases[] = {{"!!!!", good.iv}, {"====", good.iv},   {"AAAA", good.iv},
                                  {"", good.iv},     {good.data, "AAAA"}, {good.data, ""}};
  for (const auto& entry : cases) EXPECT_THROW(AES256CBC::Decrypt(Key::Ranking, entry), CipherError) << entry.data;
  EXPECT_THROW(AES256CBC::DecryptSave(Bytes(20)), CipherError);
  // A key number outside the list is a caller's mistake, so it raises a different exception from
  // damaged data.
  EXPECT_THROW(AES256CBC::Encrypt(static_cast<Key>(9), ""), std::out_of_range);
}

}  // namespace
}  // namespace KELMO_APP
