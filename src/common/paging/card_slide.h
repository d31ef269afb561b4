#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::UI {

/// Lays a card over its parent, or that many of the parent's widths beside it.
inline Node& PlaceCard(Node& card, float widths) { return card.SetAnchors({widths, 0}, {widths + 1, 1}); }

/// Slides the card that waits beside the current one into its place. `direction` is the side it comes from.
inline Tween SlideCards(Node& current, Node& incoming, int direction) {
  constexpr float SlideTime = 0.2f;
  const float away = static_cast<float>(-direction);
  return Sequence(current)
      .Append(AnchorsTo(incoming, {0, 0}, {1, 1}, SlideTime))
      .Join(AnchorsTo(current, {away, 0}, {away + 1, 1}, SlideTime));
}

}  // namespace KELMO_APP::UI
