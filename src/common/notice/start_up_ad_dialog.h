#pragma once

#include "framework/dialog/dialog_base.h"
#include "framework/time/string_and_date_converter.h"

namespace KELMO_APP::Common::Dialog::Notice {

/// How often an open notice looks at its closing date, in seconds, and what it says once that has passed.
inline constexpr int CloseCheckTime = 10;
inline constexpr const char* ExpiredMessage = "表示期限が切れました。";

/// Whether the dialog is the top one of the information driver, with no notice dialog over it.
bool IsUndisturbed(const DialogBase& dialog);

struct StartUpAdParameter : DialogParameterBase {
  struct StartUpAdElementParameter {
    int id;
    std::string url;
  };

  std::vector<StartUpAdElementParameter> elements;
  /// No arrows and no close button: a tap on a picture goes on, and one on the last closes.
  bool isForceRead = false;
  /// When given, the carousel closes once the app clock has passed it.
  std::optional<DateTime> closeDate;
  /// Receives a picture's id for each time that it became the current one.
  std::function<void(const std::vector<int>&)> onClose;
};

/// Shows the picture notices, one at a time.
class StartUpAdDialog : public DialogDisplayContractBase<StartUpAdParameter> {
 public:
  static StartUpAdDialog& Build(Node& node);

  void Close() override;
  bool IsBackKeyLock() const override;

 private:
  void Initialize(const StartUpAdParameter& parameter) override;
  void OnUpdate() override;

  Task<> GetImageAsync();
  Task<> ScrollImageAsync(int direction);
  void Read(int index);
  void SetButtonActive(bool isActive);
  void CheckClose();
  void CloseAfter(std::string message);
  void OnClickPanel();
  void OnClickClose();
  int Count() const { return static_cast<int>(_textures.size()); }

  Ref<Image> _image;
  Ref<Image> _nextImage;
  std::vector<Ref<Node>> _slides;
  Ref<Node> _close;
  Ref<Node> _tapHint;
  Ref<Text> _count;
  Ref<Node> _icon;

  StartUpAdParameter _parameter;
  std::vector<std::shared_ptr<Texture>> _textures;  // Null until downloaded.
  int _index = 0;
  std::optional<int> _nextIndex;  // While a slide runs.
  std::vector<int> _readIds;
};

}  // namespace KELMO_APP::Common::Dialog::Notice
