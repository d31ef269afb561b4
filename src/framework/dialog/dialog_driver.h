#pragma once

#include "framework/dialog/dialog_base.h"

namespace engine {
class WebView;
}

namespace KELMO_APP::Common::Dialog::Base {

/// A driver's dialog templates, by category.
class DialogAggregation {
 public:
  void Add(DialogCategory category, Template<DialogBase> dialog);
  const Template<DialogBase>& GetDialog(DialogCategory category) const { return _dialogHash.at(category); }

 private:
  std::map<DialogCategory, Template<DialogBase>> _dialogHash;
};

/// One layer of dialogs. It stacks them over a dimming panel and blocks the input layers below while it shows any.
class DialogDriverBase : public Component {
 public:
  DialogAggregation& Templates() { return _dialogAggregation; }

  DialogDriverBase& Show(DialogCategory category, const DialogParameterBase& parameter);
  /// Shows a dialog that belongs to one scene.
  DialogDriverBase& Show(const DialogParameterBase& parameter, const Template<DialogBase>& dialog);

  /// Whether any dialog is up.
  bool IsEnabled() const { return _canvas->IsActive(); }
  /// Ends when the last dialog has closed; at once when there is none.
  Task<> DisplayWait();

  /// The top dialog if it is a T, else null.
  template <class T>
  T* GetDisplayDialog() const {
    return _dialogs.empty() ? nullptr : dynamic_cast<T*>(_dialogs.back().Get());
  }

  /// Removes every dialog at once, without its close listeners.
  void Clear();

 protected:
  /// For a template: builds the canvas.
  void BuildCanvas(int layer, AttributeFlag flag);

  virtual AttributeFlag DisableUIFlag() const;
  /// Blocks the layers, or ends the block for `None`.
  virtual void BlockInput(AttributeFlag flag) { CanvasGroupRegistersWatcher::Instance().InputOverwrite(flag); }
  /// Before a dialog joins the list, and after one has left it.
  virtual void OnOpen() {}
  virtual void OnClose() {}

  std::vector<Ref<DialogBase>> _dialogs;

 private:
  void Remove(DialogBase& dialog);
  void SetShowing(bool showing);
  void DimBelow(const DialogBase& top);

  Ref<Node> _canvas;
  Ref<Node> _blackout;
  DialogAggregation _dialogAggregation;
};

/// Confirmations and ordinary notices.
class NoticeDialogDriver : public SingletonComponent<NoticeDialogDriver, DialogDriverBase> {
 public:
  static NoticeDialogDriver& Build(Node& node);
};

/// The notice list, its pages and the like; a confirmation can open over them.
class InformationDialogDriver : public SingletonComponent<InformationDialogDriver, DialogDriverBase> {
 public:
  static InformationDialogDriver& Build(Node& node);
};

/// Errors and system messages, over everything else, the loading screen included. Web pages hide while it shows any.
class ErrorDialogDriver : public SingletonComponent<ErrorDialogDriver, DialogDriverBase> {
 public:
  static ErrorDialogDriver& Build(Node& node);

 private:
  AttributeFlag DisableUIFlag() const override;
  void BlockInput(AttributeFlag flag) override { CanvasGroupRegistersWatcher::Instance().SetHeld(*this, flag); }
  void OnOpen() override;
  void OnClose() override;

  std::vector<Ref<engine::WebView>> _showWebViews;
};

}  // namespace KELMO_APP::Common::Dialog::Base
