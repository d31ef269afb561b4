#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Common::Utility::Extension {

/// A template and the copy that was last made from it.
template <class T>
struct TemplatePairBase {
  Template<T> _template;
  Ref<T> _entity;
};

/// Makes a pair's entity at a chosen place among a parent's children.
struct Instantiator {
  template <class T>
  static T& Instantiate(TemplatePairBase<T>& pair, Node& parent, int index) {
    T& entity = engine::Instantiate(pair._template, parent);
    entity.GetNode().SetSiblingIndex(index);
    pair._entity = entity;
    return entity;
  }
  template <class T>
  static T& InstantiateToFirst(TemplatePairBase<T>& pair, Node& parent) {
    return Instantiate(pair, parent, 0);
  }
  /// Never after the last child that is already there.
  template <class T>
  static T& InstantiateToInside(TemplatePairBase<T>& pair, Node& parent, int index) {
    return Instantiate(pair, parent, std::min(index, parent.ChildCount() - 1));
  }
  template <class T>
  static T& InstantiateToLast(TemplatePairBase<T>& pair, Node& parent) {
    return Instantiate(pair, parent, parent.ChildCount());
  }
};

struct ComponentExtension {
  /// Runs the action at the next frame's update, unless the owner has gone by then.
  static Handle OnNextFrameSubscribe(Object& owner, Action action) {
    return EveryUpdate().Take(1).Subscribe(owner, std::move(action));
  }
};

}  // namespace KELMO_APP::Common::Utility::Extension
