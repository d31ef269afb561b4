/*
 * Builds the drummer's nodes and loads the pictures they show. The handler's `Build` makes the
 * balloon first, since both drummers take it and share it, then the bubbles, then the two
 * drummers. Bubbles and balloon remember where their node stands and then move off the screen, so
 * a node must be placed before it is passed to their `Build`. `Places` picks the coordinates by
 * screen shape, and the clockwork drummer's motion comes from clips put together here in code.
 */
#include "framework/style/kit.h"
#include "play/character/performance_character_handler.h"
#include "play/pause/pauser.h"
#include "play/rules/play_layout.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

/// Where the drummer stands: above the lane, and on it for a balloon.
struct Places {
  static Places Current() {
    return ApplicationScreenThrottle::Is4x3Screen() ? Places{{-335, 270}, {-300, 140}, {66, -20}}
                                                    : Places{{-370, 270}, {-210, 135}, {12, -20}};
  }

  Box Figure() const { return At(figure, {198, 170}); }

  Vec2 normal;
  Vec2 balloon;
  /// The figure's middle from either place: far enough right that on the lane it leaves the score and combo clear.
  Vec2 figure;
};

// The bubbles' places, from the design's upper left corner.
constexpr Vec2 MissPosition{438, -103};
constexpr Vec2 ComboPosition{500, -104};
constexpr Vec2 RepeatedPosition{507, -105};

// From the figure's middle.
constexpr Vec2 PipeEnd{56, -8};
constexpr Vec2 CounterOffset{190, 116};

constexpr Vec2 FlightOfBalloon{400, 120};
/// In seconds, at speed 1.
constexpr float Beat = 0.5f;

Sprite PlaySprite(std::string_view name) {
  Sprite sprite = Sprite::Load(fmt::format("Character/play/{}", name));
  Preload(sprite);
  return sprite;
}

// A pose and the second at which it takes over, at speed 1.
struct Step {
  float time;
  const char* pose;
};

/// Poses in turn, with one hop of that height over each `hopTime`.
Clip PoseClip(std::string name, float length, bool loop, std::initializer_list<Step> steps, float hop = 0,
              float hopTime = Beat) {
  ClipTrack poses{"Figure", Channel::Sprite, {}};
  for (const Step& step : steps) {
    // The key's value is the picture's index in `sprites`, read before the push: 0 for the first
    // pose, 1 for the second.
    poses.keys.push_back({step.time, static_cast<float>(poses.sprites.size())});
    poses.sprites.push_back(PlaySprite(step.pose));
  }
  // Two keys per hop follow the one at 0. "Gogo", 1 s long with hops of 0.5 s, peaks at 0.25 and
  // 0.75 and lands at 0.5 and 1. A hop of 0 still gives a track, all at 0, which puts the figure
  // down again after a clip cut off in mid-air.
  ClipTrack hops{"Figure", Channel::Y, {{0, 0}}};
  for (float start = 0; start < length; start += hopTime) {
    hops.keys.push_back({start + hopTime / 2, hop, Ease::OutQuad});
    hops.keys.push_back({start + hopTime, 0, Ease::InQuad});
  }
  return {.name = std::move(name), .length = length, .loop = loop, .tracks = {poses, hops}};
}

// `AutoCharacterAnimation2d` plays these by name, so a clip renamed here must be renamed there.
// The looping ones last until another is played. "Balloon" sets its hop time to its own length,
// 0.125 s, since with the default of 0.5 s it would start over while still rising.
std::vector<Clip> ClockworkClips() {
  return {
      PoseClip("Idle", Beat, true, {{0, "beat-left"}, {Beat / 2, "beat-right"}}),
      PoseClip("FullIdle", Beat, true, {{0, "beat-left-glowing"}, {Beat / 2, "beat-right-glowing"}}, 4),
      PoseClip("Miss", Beat, true, {{0, "flustered"}}),
      PoseClip("Gogo", 2 * Beat, true, {{0, "dance-left"}, {Beat, "dance-right"}}, 7),
      PoseClip("GogoStart", Beat, false, {{0, "crouching"}, {Beat / 4, "leaping"}}, 12),
      PoseClip("GogoEnd", Beat / 2, false, {{0, "crouching"}}),
      PoseClip("Combo", Beat, false, {{0, "cheering"}}, 10),
      PoseClip("Balloon", Beat / 4, true, {{0, "blowing"}}, 2, Beat / 4),
      PoseClip("BalloonClear", Beat, false, {{0, "cheering"}}, 24),
      PoseClip("BalloonMiss", Beat, false, {{0, "flustered"}}),
  };
}

}  // namespace

Bubble& Bubble::Build(Node& node, std::string_view picture) {
  auto& bubble = node.Add<Bubble>();
  // Read before `Hide` below, which moves the node away.
  bubble._position = node.Position();
  node.Add<Image>(PlaySprite(picture)).SetNativeSize();
  bubble._number = Kit::Label(node, "", At({8, 4}, {130, 60}), Type::Outlined(50, Palette::Gold));
  bubble.Hide();
  return bubble;
}

BalloonAnimation& BalloonAnimation::Build(Node& node) {
  auto& balloon = node.Add<BalloonAnimation>();
  // Both ends count, which makes six pictures: 0 for a balloon just shown and 1 to 5 for the
  // levels of `GetBalloonLevel`.
  for (int level = 0; level <= PerformanceCharacterHandler::BalloonAnimationLevel; ++level) {
    balloon._balloonSprites.push_back(PlaySprite(fmt::format("balloon_{}", level)));
  }
  balloon._successSprite = PlaySprite("balloon_popped");
  balloon._missSprite = PlaySprite("balloon_limp");
  // The pivot lies near the left edge at half height, so the placing and the whirl of the flight
  // both go by that point and not by the picture's middle.
  balloon._image = node.SetPivot({0.15f, 0.5f}).Add<Image>(balloon._missSprite).SetNativeSize();
  balloon._balloonPosition = node.Position();
  balloon._missEndPosition = node.Position() + FlightOfBalloon;
  balloon._missEndRotation = 760;
  balloon.Hide();
  return balloon;
}

void PerformanceCharacterBase::Setup(Node& node, BalloonAnimation& balloon) {
  const Places places = Places::Current();
  _characterPosition = places.normal;
  _balloonCharacterPosition = places.balloon;
  _balloonAnimation = balloon;
  // Inactive until `Reset` turns it on, so of the two drummers only the one that is initialized
  // comes into view.
  _canvas = node.SetActive(false).Add<Canvas>(Sorting{PlayLayer::Character});
}

PerformanceCharacter2d& PerformanceCharacter2d::Build(Node& node, BalloonAnimation& balloon) {
  auto& character = node.Add<PerformanceCharacter2d>();
  character.Setup(node, balloon);
  character._animation = Kit::Group(node, "Figure", Places::Current().Figure()).Add<CharacterAnimation2d>();
  return character;
}

AutoCharacterAnimation2d& AutoCharacterAnimation2d::Build(Node& node, BalloonAnimation& balloon) {
  auto& character = node.Add<AutoCharacterAnimation2d>();
  character.Setup(node, balloon);
  // The stand holds the place on the screen and the figure moves inside it. The clips overwrite
  // the figure's own Y, so without the stand a hop would start from 0 and not from the drummer's
  // height.
  Node& stand = Kit::Group(node, "Stand", Places::Current().Figure());
  Kit::Group(stand, "Figure").Add<Image>(PlaySprite("beat-left"));
  stand.Add<Pauser>();
  character._animator = stand.Add<SimpleAnimator>();
  character._animator->Initialize(ClockworkClips());
  return character;
}

PerformanceCharacterHandler& PerformanceCharacterHandler::Build(Node& node, SoundEffectPlayerBase& soundEffects,
                                                                VoicePlayerBase& voice) {
  auto& handler = node.Add<PerformanceCharacterHandler>();
  handler._soundEffects = soundEffects;
  handler._voice = voice;

  const Places places = Places::Current();
  // The figure's middle during a balloon: {-210 + 12, 135 - 20} = {-198, 115}, or {-234, 120} on a
  // 4:3 screen. Balloon and counter are placed from it once, as they are not children of the
  // drummer.
  const Vec2 onLane = places.balloon + places.figure;
  Node& front = node.AddChild("Front");
  // One above the plain UI layer, to which the drummer itself moves during a balloon.
  front.Add<Canvas>(Sorting{PlayLayer::UI, 1});
  auto& balloon = BalloonAnimation::Build(front.AddChild("Balloon").SetPosition(onLane + PipeEnd));
  const auto bubble = [](Node& parent, const char* picture, Vec2 position) -> Bubble& {
    return Bubble::Build(parent.AddChild(picture).SetPosition(position), picture);
  };
  const Vec2 design = PlayLayout::Current().size;
  // Moves the origin from the middle to the design's upper left corner. With a design of 1000 by
  // 600 it lies at {-500, 300}, and the miss bubble at {-62, 197}.
  Node& corner = front.AddChild("Bubbles").SetPosition({-design.x / 2, design.y / 2});
  handler._missBubble = bubble(corner, "miss", MissPosition);
  handler._comboBubble = bubble(corner, "combo", ComboPosition);
  handler._rollBubble = bubble(corner, "roll", RepeatedPosition);
  handler._balloonCount = bubble(front, "counter", onLane + CounterOffset);

  // Both drummers are built, since `Initialize` chooses between them anew for each play.
  handler._costumed = PerformanceCharacter2d::Build(node.AddChild("Costumed"), balloon);
  handler._automatic = AutoCharacterAnimation2d::Build(node.AddChild("Clockwork"), balloon);
  return handler;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
