#pragma once

#include <array>

#include "common/stamp_card/stamp_card_parameter.h"
#include "engine/audio/audio.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Common::StampCard {

/// The card's three sounds. They are silent until `Initialize`.
class StampSound : public Component {
 public:
  void Initialize();
  void PlayStamp() { Play("stamp"); }
  void PlayClear() { Play("clear"); }
  void PlayComplete() { Play("complete"); }

 private:
  static constexpr const char* Sheet = "stamp";

  void OnDestroy() override;
  void Play(const char* cue);

  CuePlayer _source;
  bool _isInitialize = false;
};

/// One slot of a page.
class StampIcon : public Component {
 public:
  /// The last slot of a page shows the reward in place of its number.
  static StampIcon& Build(Node& node, int number, bool isGoal);

  void Initialize(bool isStamp) { _stamp->GetNode().SetActive(isStamp); }
  /// Part of the template: brings the stamp down, and calls `onImpact` as it lands.
  Task<> StartAnimation(Action onImpact);

 private:
  Ref<Image> _stamp;
  Ref<Image> _splash;
};

/// When the card ends.
class Expiration : public Component {
 public:
  explicit Expiration(Text& text) : _text(text) {}
  void SetExpiration(DateTime date);

 private:
  Ref<Text> _text;
};

/// One page of the card.
class StampCardPanel : public Component {
 public:
  /// A page cannot show more slots than this.
  static constexpr int MaxSlots = 60;

  /// `isComplete` marks the last page, whose filling completes the card.
  static StampCardPanel& Build(Node& node, int page, const StampCardParameter::Card& card, bool isComplete,
                               StampSound& sound);

  void Initialize(LockType status, int count, DateTime expiration);
  /// Stamps the next empty slots one by one, as far as there are any, and celebrates if `isClear`.
  Task<> StampAnimation(int count, bool isClear);
  void DisplayClearBlackPanel(bool display) { _backdrop->SetActive(display); }

 private:
  Task<> ClearAnimation();
  /// Part of the template.
  Tween PopBanner();

  bool _isComplete = false;
  Ref<Expiration> _expiration;
  std::vector<Ref<StampIcon>> _icons;
  std::array<Ref<Node>, 3> _covers;  // By `LockType`; an active page has none.
  Ref<CanvasGroup> _clear;
  Ref<Node> _backdrop;
  Ref<Node> _banner;
  Ref<StampSound> _sound;
  int _count = 0;
};

/// Pages through its node's children, each of which fills it.
class StampCardSlider : public Component {
 public:
  enum class Direction { Left = -1, Right = 1 };

  void SetCards(std::vector<Ref<Node>> cards);
  int Page() const { return _page; }
  /// Ignores a page that does not exist.
  void SetPage(int page);
  bool CanSlide(Direction direction) const { return Has(_page + static_cast<int>(direction)); }
  Task<> Slide(Direction direction);

 private:
  bool Has(int page) const { return page >= 0 && page < std::ssize(_cards); }

  std::vector<Ref<Node>> _cards;
  int _page = 0;
};

}  // namespace KELMO_APP::Scene::Common::StampCard
