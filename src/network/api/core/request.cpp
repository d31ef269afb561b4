/*
 * Assembles POST bodies, reads result codes and ties enciphered blocks to the current player.
 * `Seal` must run before `Text`, since it adds the checksum, `data` and `iv`.
 */
#include "network/api/core/request.h"

#include <charconv>

#include "data/user/user_information.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Network::API::Core {

void Form::Set(Field field) {
  // Replacing in place keeps keys unique and in order when a later attempt seals the form again.
  const auto existing = std::ranges::find(_fields, field.key, &Field::key);
  if (existing == _fields.end()) {
    _fields.push_back(std::move(field));
  } else {
    *existing = std::move(field);
  }
}

void Form::Seal(ChecksumStatus checksum) {
  if (checksum == ChecksumStatus::Checksum) {
    const auto& player = UserInformation::Instance();
    // A missing checksum is tolerated only while offline processing is possible.
    if (!player.IsChecksumIssued() && !NetworkConnecter::CanOfflineProcess())
      throw NetworkException(NetworkError::ChecksumInvalid);
    Set({"checksum", player.Checksum()});
  }
  if (_encipher) SetEncrypted(_encipher());
}

void Form::SetEncrypted(const EncryptedEntry& entry) {
  Set({"data", entry.data});
  Set({"iv", entry.iv});
}

std::string Form::Text() const {
  std::string text;
  // Every pair ends in "&", the last too: "a=1&b=2&".
  for (const auto& [key, value] : _fields) text += fmt::format("{}={}&", key, value);
  return text;
}

void ResponsePayloadBase::Setup() {
  const char* end = code.data() + code.size();
  const auto [stop, error] = std::from_chars(code.data(), end, Code);
  // The whole text must be a number: "300" gives 300, but "300x" and an empty code throw.
  if (error != std::errc() || stop != end) throw Json::Error("the answer has no result code");
}

KelmoParameterBase KelmoParameterBase::OfPlayer() { return {.x_kelmo_user_key = UserInformation::Property()._userKey}; }

void KelmoParameterBase::UpdateChecksum() { checksum = UserInformation::Instance().Checksum(); }

bool KelmoParameterBase::IsSameKelmoParameter() const {
  return x_kelmo_user_key == UserInformation::Property()._userKey && checksum == UserInformation::Instance().Checksum();
}

}  // namespace KELMO_APP::Network::API::Core
