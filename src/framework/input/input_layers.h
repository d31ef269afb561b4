#pragma once

#include "framework/utility/singleton.h"

namespace KELMO_APP::UI {

/// The layers by which touch input is blocked and freed.
enum class AttributeFlag {
  None = 0,
  Background = 1,
  UI = 2,
  Character = 4,
  TutorialUI = 8,
  List = 16,
  NoticeDialog = 32,
  ErrorDialog = 0x40000000,
};

constexpr AttributeFlag operator|(AttributeFlag a, AttributeFlag b) { return AttributeFlag(int(a) | int(b)); }
constexpr AttributeFlag operator&(AttributeFlag a, AttributeFlag b) { return AttributeFlag(int(a) & int(b)); }
constexpr AttributeFlag operator~(AttributeFlag a) { return AttributeFlag(~int(a)); }

/// Puts the panel on its node into one or more input layers. It adds a canvas group when the node has none.
class CanvasGroupRegister : public Component {
 public:
  static constexpr AttributeFlag AllAttributeFlag =
      AttributeFlag::Background | AttributeFlag::UI | AttributeFlag::Character | AttributeFlag::TutorialUI |
      AttributeFlag::List | AttributeFlag::NoticeDialog | AttributeFlag::ErrorDialog;

  explicit CanvasGroupRegister(AttributeFlag flag) : _flag(flag) {}

  AttributeFlag Flag() const { return _flag; }
  CanvasGroup& Group() const { return *_group; }
  bool IsFlagOn(AttributeFlag checkFlag) const { return (_flag & checkFlag) != AttributeFlag::None; }

  /// Takes the panel out of the watcher's hands, and sets by hand whether it takes touches.
  void IgnoreRegister(bool isBlocksRaycasts);
  void IgnoreRemove();

 private:
  void OnAttach() override;
  void OnCreate() override;
  void OnDestroy() override;

  AttributeFlag _flag;
  Ref<CanvasGroup> _group;
};

/// Keeps the set of blocked layers and switches every registered panel by it.
class CanvasGroupRegistersWatcher : public SingletonComponent<CanvasGroupRegistersWatcher> {
 public:
  static constexpr AttributeFlag OverwriteNormalize = AttributeFlag::None;

  void Register(CanvasGroupRegister& panel);
  void Remove(CanvasGroupRegister& panel);

  /// Saves the blocked set and blocks these layers instead; `OverwriteNormalize` restores the set saved last, whoever
  /// saved it.
  void InputOverwrite(AttributeFlag flag);
  /// Frees or blocks single layers, or all of them, without touching the saved sets.
  void SetInputActive(bool isActive, AttributeFlag flag = CanvasGroupRegister::AllAttributeFlag);
  /// Blocks these layers on top of the blocked set, until the holder calls again with `None`. It serves the request
  /// queue and the error dialogs: both open dialogs that outlast them, so they cannot take a turn among the saved sets.
  void SetHeld(const Object& holder, AttributeFlag flag);
  bool IsDisabledCanvas(AttributeFlag flag) const { return (Blocked() & flag) != AttributeFlag::None; }
  void UpdateInput();
  /// Frees every layer and forgets the saved sets.
  void Reset();

  void IgnoreRegister(CanvasGroupRegister& panel, bool isBlocksRaycasts);
  void IgnoreRemove(CanvasGroupRegister& panel);

 private:
  AttributeFlag Held() const;
  AttributeFlag Blocked() const { return _attributeFlag | Held(); }
  bool IsIgnored(const Ref<CanvasGroupRegister>& panel) const;

  AttributeFlag _attributeFlag = AttributeFlag::None;
  std::map<const Object*, AttributeFlag> _heldFlags;
  std::vector<Ref<CanvasGroupRegister>> _watchingRegisters;
  std::vector<Ref<CanvasGroupRegister>> _ignoreRegisters;
  std::vector<AttributeFlag> _overwriteFlags;
};

/// An invisible area that takes touches.
class DummyTarget : public Graphic {
 public:
  DummyTarget() { SetRaycastTarget(true); }
};

}  // namespace KELMO_APP::UI
