#pragma once

#include "framework/input/input_layers.h"

namespace KELMO_APP::UI {

/// Blocks the UI layer for as long as it lives, whatever dialogs open and close meanwhile.
class InputLock : public Object {
 public:
  InputLock() { CanvasGroupRegistersWatcher::Instance().SetHeld(*this, AttributeFlag::UI); }
  ~InputLock() override {
    if (auto* watcher = CanvasGroupRegistersWatcher::Find()) watcher->SetHeld(*this, AttributeFlag::None);
  }
};

}  // namespace KELMO_APP::UI
