#pragma once

#include <limits>

#include "data/json/json.h"
#include "network/api/core/entry.h"

namespace KELMO_APP::Network::API::Core {

/// The result codes that mean the same for every endpoint.
struct StatusCodeConstant {
  static constexpr int Success = 0;
  static constexpr int ParameterError = 100;
  static constexpr int ChecksumError = 101;
  static constexpr int UserKeyError = 102;
  static constexpr int SystemError = 900;
  static constexpr int DeleteUser = 988;
  static constexpr int Maintenance = 999;
};

/// The failure codes that an endpoint's caller deals with itself. By default, none.
struct OwnCodes {
  int first = 0;
  int last = first;

  constexpr bool Contains(int code) const {
    return code != StatusCodeConstant::Success && code >= first && code <= last;
  }
};
inline constexpr OwnCodes Refusals{300, 399};
inline constexpr OwnCodes EveryCode{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

/// The envelope of every answer.
struct ResponsePayloadBase {
  /// Reads `code` into `Code`; throws when it is not an integer.
  void Setup();
  bool IsRequestSuccess() const { return Code == StatusCodeConstant::Success; }

  std::string code;
  std::string error_message;
  int Code = 0;
  JSON_FIELDS(ResponsePayloadBase, code, error_message)
};

template <class TEntry>
struct ResponsePayload : ResponsePayloadBase {
  TEntry entry;
  std::vector<TEntry> entrys;  ///< Only the consent portal fills this. Once parsed, it always has a first element.
  JSON_FIELDS_AFTER(ResponsePayloadBase, ResponsePayload, entry, entrys)
};

/// An answer as the queues see it.
class IResponse {
 public:
  virtual ~IResponse() = default;

  /// Throws when the text cannot be read.
  virtual void ParsePayload(std::string_view text) = 0;
  virtual const ResponsePayloadBase& GetPayload() const = 0;
  /// Whether the answer's code is a failure that the caller wants to be given.
  virtual bool IsErrorHandling() const = 0;

  int Code() const { return GetPayload().Code; }
  bool IsRequestSuccess() const { return GetPayload().IsRequestSuccess(); }
};

/// An endpoint's answer. It lives only for the callback that receives it: copy what is needed later.
template <class TEntry, OwnCodes Own = OwnCodes{}>
class ResponseBase : public IResponse {
 public:
  void ParsePayload(std::string_view text) override {
    Payload = Json::Read<ResponsePayload<TEntry>>(text);
    Payload.Setup();
    if (Payload.entrys.empty()) Payload.entrys.emplace_back();
  }
  const ResponsePayloadBase& GetPayload() const override { return Payload; }
  bool IsErrorHandling() const override { return Own.Contains(Payload.Code); }

  /// An answer without an entry gives one of defaults.
  const TEntry& Entry() const { return Payload.entry; }

  ResponsePayload<TEntry> Payload;
};

}  // namespace KELMO_APP::Network::API::Core
