#pragma once

#include "common/event/event_difficulty_select.h"
#include "data/event/event_caches.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// Knows which events are on, shows a banner for each, and leads into them. It also clears away those that are over.
class EventChecker : public Component {
 public:
  /// The banners line up in the node, from the left. The chooser opens in `windows`.
  static EventChecker& Build(Node& node, Node& windows);

  /// Without a connection there are no events, and nothing is cleared away.
  Task<> CheckEvent();

  const std::vector<EventListCacheAttribute>& Events() const { return _events; }
  /// One for each event; null where there is none.
  const std::vector<std::shared_ptr<Texture>>& Banners() const { return _banners; }
  /// The list was fetched by the last check.
  bool IsLatest() const { return _isLatest; }

  /// Asks for the difficulty first, when the player is new to the event.
  void MoveEventScene(const std::string& eventId);

 private:
  static constexpr int NoDifficulty = -1;

  /// Part of the template.
  void ShowBanners();

  void OnCreate() override;
  const EventListCacheAttribute* FindEvent(const std::string& eventId) const;
  void ForgetEndedEvents() const;
  Task<> SetTitleTexture();
  Task<> SetBackgroundTexture();
  void NextSceneMove(int difficulty) const;

  Ref<BinaryTreeMelodySelect::EventDifficultySelect> _eventDifficultySelect;
  Ref<Node> _bannerRow;
  Ref<Node> _sceneTitle;  ///< Takes the banners' place while there are none.
  std::vector<std::shared_ptr<Texture>> _banners;
  std::string _selectEvent;
  std::vector<EventListCacheAttribute> _events;
  bool _isLatest = false;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
