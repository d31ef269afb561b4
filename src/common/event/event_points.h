#pragma once

#include "data/event/user_event_information.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::KelmoEventCore {

/// The player's progress in an event. Throws unless the server has told it since the game started.
CollaboEventProperty::PlayerStatus& PlayerStatusOf(const std::string& eventId);

/// A plate that shows the player's points in an event, and follows them.
class EventPointDisplay : public Component {
 public:
  static constexpr Vec2 Size{250, 60};

  static EventPointDisplay& Build(Node& node);
  void Watch(std::string eventId);

 private:
  Ref<Text> _pointText;
};

}  // namespace KELMO_APP::Scene::KelmoEventCore

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog {

/// Warns before a gain that would pass the most points that a player can hold.
struct CollaboPointOverChecker {
  static constexpr int MaxPoint = 999999;

  static bool IsPointOver(const std::string& eventId, int getPoint);
  /// True when the player goes on regardless.
  static Task<bool> ShowDialog();
  /// Asks only when the gain would pass the cap.
  static Task<bool> MayGain(std::string eventId, int getPoint);
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog
