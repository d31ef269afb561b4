/*
 * Delivers a wheel turn on the next update to the nearest WheelArea at or above the topmost touch
 * target there.
 */
#include "engine/input/wheel.h"

#include "engine/ui/event_system.h"

namespace engine {

void WheelArea::Post(int notches, Vec2 screenPoint) {
  EveryUpdate().Take(1).Subscribe(App::Root(), [=] {
    // With no live event system the turn is dropped.
    const Node* target = EventSystem::Current() ? EventSystem::Raycast(screenPoint) : nullptr;
    if (const auto* area = target ? target->GetInParents<WheelArea>() : nullptr) area->_turned.OnNext(notches);
  });
}

}  // namespace engine
