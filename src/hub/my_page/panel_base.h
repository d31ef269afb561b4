#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MyPage {

/// A panel that opens over the hub's menu.
class PanelBase : public Component {
 public:
  bool IsOpen() const { return GetNode().IsActive(); }
  void SetOnClose(Action onClose) { _onClose = std::move(onClose); }

  virtual void Open() { GetNode().SetActive(true); }
  virtual void Close() {
    GetNode().SetActive(false);
    if (_onClose) _onClose();
  }

 private:
  Action _onClose;
};

}  // namespace KELMO_APP::Scene::MyPage
