/*
 * Switches touch input on and off by layer. Panels register with the watcher when created, and it
 * sets their canvas groups from two sources: the current blocked set, which can be saved and
 * restored, and the layers held by individual holders. A panel takes touches when none of its
 * layers is in either. Ignored panels are left out until they are handed back.
 */
#include "framework/input/input_layers.h"

namespace KELMO_APP::UI {

void CanvasGroupRegister::IgnoreRegister(bool isBlocksRaycasts) {
  CanvasGroupRegistersWatcher::Instance().IgnoreRegister(*this, isBlocksRaycasts);
}

void CanvasGroupRegister::IgnoreRemove() { CanvasGroupRegistersWatcher::Instance().IgnoreRemove(*this); }

void CanvasGroupRegister::OnAttach() {
  _group = GetNode().Get<CanvasGroup>();
  if (!_group) _group = GetNode().Add<CanvasGroup>();
}

void CanvasGroupRegister::OnCreate() { CanvasGroupRegistersWatcher::Instance().Register(*this); }

void CanvasGroupRegister::OnDestroy() {
  if (auto* watcher = CanvasGroupRegistersWatcher::Find()) watcher->Remove(*this);
}

void CanvasGroupRegistersWatcher::Register(CanvasGroupRegister& panel) { _watchingRegisters.emplace_back(panel); }

void CanvasGroupRegistersWatcher::Remove(CanvasGroupRegister& panel) {
  std::erase(_watchingRegisters, Ref<CanvasGroupRegister>(panel));
  // Both lists must let go of the panel, because the update loops use their references without
  // checking them.
  std::erase(_ignoreRegisters, Ref<CanvasGroupRegister>(panel));
}

void CanvasGroupRegistersWatcher::InputOverwrite(AttributeFlag flag) {
  if (flag != OverwriteNormalize) {
    // Sets nest: with UI blocked, overwriting with List saves UI and blocks List alone, and the
    // next OverwriteNormalize brings UI back.
    _overwriteFlags.push_back(std::exchange(_attributeFlag, flag));
  } else if (_overwriteFlags.empty()) {
    return;
  } else {
    _attributeFlag = _overwriteFlags.back();
    _overwriteFlags.pop_back();
  }
  UpdateInput();
}

void CanvasGroupRegistersWatcher::SetInputActive(bool isActive, AttributeFlag flag) {
  _attributeFlag = isActive ? _attributeFlag & ~flag : _attributeFlag | flag;
  for (const auto& panel : _watchingRegisters) {
    if (!panel->IsFlagOn(flag) || IsIgnored(panel)) continue;
    // Freeing a layer does not free a panel that someone still holds. This also applies to Reset,
    // which leaves the holders in place.
    panel->Group().SetBlocksRaycasts(isActive && !panel->IsFlagOn(Held()));
  }
}

void CanvasGroupRegistersWatcher::SetHeld(const Object& holder, AttributeFlag flag) {
  // A holder has one entry, so a new flag replaces its old one. The key is the holder's address,
  // so it must release with None before it is destroyed.
  _heldFlags[&holder] = flag;
  if (flag == AttributeFlag::None) _heldFlags.erase(&holder);
  UpdateInput();
}

void CanvasGroupRegistersWatcher::UpdateInput() {
  for (const auto& panel : _watchingRegisters) {
    if (!IsIgnored(panel)) panel->Group().SetBlocksRaycasts(!panel->IsFlagOn(Blocked()));
  }
}

void CanvasGroupRegistersWatcher::Reset() {
  _overwriteFlags.clear();
  SetInputActive(true);
}

void CanvasGroupRegistersWatcher::IgnoreRegister(CanvasGroupRegister& panel, bool isBlocksRaycasts) {
  if (IsIgnored(panel)) return;
  _ignoreRegisters.emplace_back(panel);
  // Ignoring parent groups keeps a blocked panel above from switching this one off as well.
  panel.Group().SetIgnoreParentGroups(true).SetBlocksRaycasts(isBlocksRaycasts);
}

void CanvasGroupRegistersWatcher::IgnoreRemove(CanvasGroupRegister& panel) {
  if (std::erase(_ignoreRegisters, Ref<CanvasGroupRegister>(panel)) == 0) return;
  // The panel missed the changes made while it was ignored, so its state is worked out from what
  // is blocked now.
  panel.Group().SetIgnoreParentGroups(false).SetBlocksRaycasts(!panel.IsFlagOn(Blocked()));
}

AttributeFlag CanvasGroupRegistersWatcher::Held() const {
  AttributeFlag held = AttributeFlag::None;
  for (const auto& [holder, flag] : _heldFlags) held = held | flag;
  return held;
}

bool CanvasGroupRegistersWatcher::IsIgnored(const Ref<CanvasGroupRegister>& panel) const {
  return std::ranges::find(_ignoreRegisters, panel) != _ignoreRegisters.end();
}

}  // namespace KELMO_APP::UI
