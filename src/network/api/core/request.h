#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "data/cipher/cipher.h"
#include "network/api/core/response.h"

namespace KELMO_APP::Network::API::Core {

/// What becomes of a request when there is no connection.
enum class OfflineStatus {
  Permission,    ///< It is skipped, and its callback receives null.
  NotPermitted,  ///< A dialog says so, and it is dropped.
  AllowRetry,    ///< The dialog also offers to try again.
};

/// What the offline dialog of a request says.
struct OfflineParameter {
  std::string OfflineMessage;
  std::string NotRetryButtonLabel = "とじる";
  int NotRetryButtonBackKeyIndex = 0;
};

/// Offline texts that several requests and screens share.
struct OfflineMessageLibrary {
  static constexpr const char* CouldNotMelodyDownload = "楽曲をダウンロードできませんでした。";
  static constexpr const char* CouldNotInitialMelodyDownload = "初期曲データをダウンロードできませんでした。";
  static constexpr const char* CouldNotGetDeliveryMelodyInformation = "配信曲の情報を取得できませんでした。";
  static constexpr const char* CouldNotDownload = "ダウンロードできませんでした。";
  static constexpr const char* CouldNotTakeOver = "データ引き継ぎできませんでした。";
  static constexpr const char* CouldNotIssueTakeOverCode = "引き継ぎコードが発行できませんでした。";
  static constexpr const char* CouldNotGetEventData = "イベント情報を取得できませんでした。";
  static constexpr const char* CouldNotGetPrizeList = "ゲットした景品の情報を取得できませんでした。";
  static constexpr const char* ConnectError = "通信環境の良い場所に移動するか\n時間をおいてからリトライしてください。";
};

enum class NetworkError { None, ChecksumInvalid };

/// A request cannot be sent as things stand.
class NetworkException : public std::runtime_error {
 public:
  explicit NetworkException(NetworkError error) : std::runtime_error("the request cannot be sent"), _error(error) {}
  NetworkError Error() const { return _error; }

 private:
  NetworkError _error;
};

/// Whether a request carries the issued checksum.
enum class ChecksumStatus { None, Checksum };

/// What is fixed about the requests to one endpoint.
struct Endpoint {
  std::string name;
  OfflineStatus offline;
  ChecksumStatus checksum;
  OfflineParameter offlineDialog;
};

/// A request as the queues see it.
class IRequestable {
 public:
  virtual ~IRequestable() = default;

  std::string Path() const { return "apif/" + _endpoint.name + ".php"; }
  OfflineStatus GetOfflineStatus() const { return _endpoint.offline; }
  const OfflineParameter& GetOfflineParameter() const { return _endpoint.offlineDialog; }

  virtual std::string Method() const = 0;
  /// Runs before every attempt to send the request.
  virtual void Setup() {}
  /// Runs as an attempt really leaves the device.
  virtual void OnSending() {}
  /// The body.
  virtual std::string GetPayload() const { return {}; }
  /// Throws when the text cannot be read.
  virtual std::unique_ptr<IResponse> CreateResponse(std::string_view text) const = 0;
  /// Whether a failure to connect is to be expected, and so kept quiet, once the service has ended.
  virtual bool CheckEndDate() const { return false; }

 protected:
  explicit IRequestable(Endpoint endpoint) : _endpoint(std::move(endpoint)) {}

  Endpoint _endpoint;
};

/// Ties a request to the answer that reads its reply.
template <class TResponse>
class RequestBase : public IRequestable {
 public:
  using Response = TResponse;

  std::unique_ptr<IResponse> CreateResponse(std::string_view text) const override {
    auto response = std::make_unique<TResponse>();
    response->ParsePayload(text);
    return response;
  }

 protected:
  using IRequestable::IRequestable;
};

template <class TResponse>
class GetRequestBase : public RequestBase<TResponse> {
 public:
  std::string Method() const override { return "GET"; }

 protected:
  using RequestBase<TResponse>::RequestBase;
};

/// The body of a POST: "key=value&" for each field, in the order in which the keys were first set. The server takes it
/// as it stands, so nothing is escaped.
class Form {
 public:
  /// Numbers and enumerations are written in decimal.
  struct Field {
    Field(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    Field(std::string key, int value) : Field(std::move(key), std::to_string(value)) {}
    template <class Enum>
      requires std::is_enum_v<Enum>
    Field(std::string key, Enum value) : Field(std::move(key), static_cast<int>(value)) {}

    std::string key;
    std::string value;
  };

  Form() = default;
  Form(std::initializer_list<Field> fields) : _fields(fields) {}

  /// A form whose content is one record, sent as enciphered JSON with the checksum inside it as well.
  template <class TBlock>
  static Form Enciphered(AES256CBC::Key key, TBlock block) {
    Form form;
    form._encipher = [key, block = std::move(block)]() mutable {
      block.UpdateChecksum();
      return AES256CBC::Encrypt(key, Json::Write(block));
    };
    return form;
  }

  void Set(Field field);
  /// Sets the fields that may differ from one attempt to the next. Throws `NetworkException` when a checksum is needed
  /// and none has been issued.
  void Seal(ChecksumStatus checksum);
  std::string Text() const;

 private:
  void SetEncrypted(const EncryptedEntry& entry);

  std::vector<Field> _fields;
  std::function<EncryptedEntry()> _encipher;
};

/// The base of every endpoint's request.
template <class TResponse>
class PostRequestBase : public RequestBase<TResponse> {
 public:
  std::string Method() const override { return "POST"; }
  void Setup() override { _form.Seal(this->_endpoint.checksum); }
  std::string GetPayload() const override { return _form.Text(); }

 protected:
  explicit PostRequestBase(Endpoint endpoint, Form form = {})
      : RequestBase<TResponse>(std::move(endpoint)), _form(std::move(form)) {}

  Form _form;
};

/// What a request's answer is handed to. Null means that the game was offline and skipped the request.
template <class TRequest>
using ResponseCallback = std::function<void(const typename TRequest::Response*)>;

}  // namespace KELMO_APP::Network::API::Core
