#pragma once

#include <optional>

#include "content/song/kelmo_cpk_loader.h"
#include "play/core/kelmo_core_handler.h"
#include "play/stage/vimlo_action_script.h"
#include "play/stage/vimlo_object_creator.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The animated stage around the lane, and the banner at a play's end. A song may bring parts of its own; the rest are
/// picked at random from the built-in ones.
class VimloHandler : public SingletonComponent<VimloHandler> {
 public:
  /// The node's origin is the middle of the play's canvas.
  static VimloHandler& Build(Node& node);
  /// Has the stage react to that core's plays.
  void Follow(KelmoCoreHandler& core);

  /// Builds the stage for one play on course 0 to 3. See `ErrorMessages` afterwards.
  Task<> Initialize(Ref<KelmoCPKLoader> loader, std::string melodyId, bool isAnimation, int course,
                    PerformanceLevel level);
  /// Stops the animations where they stand. Safe at any time.
  void Destroy();
  /// The names of the song's own parts that could not be built.
  const std::vector<std::string>& ErrorMessages() const { return _errorMessages; }

  /// Brings in the banner, at one of `VimloUtility`'s labels.
  void StartResult(std::string_view label);
  void SetPause(bool isPause) { _isPause = isPause; }
  bool IsActive() const { return _actionScript && GetNode().IsActiveInTree(); }

  void SetScore(const ScoreParameter& score);
  void SetHitResult(const HitResultParameter& result);
  void SetTempo(float tempo);

 private:
  using PartType = VimloUtility::PartType;

  void OnCreate() override;
  void UpdateVimlo();
  void CreatePlayer();
  void AddSongParts(const KelmoCPKLoader::Animations& animations, std::string_view melodyId);
  void AddDefaultPart(PartType type);
  void AddResultBanner();
  void AddPart(const KelmoVimloPartsHeader& header, std::vector<Sprite> sprites);
  bool HasPart(PartType type) const { return _isLoaded.at(VimloUtility::Index(type)); }
  void ShowFrames(std::string_view melodyId);

  Ref<VimloObjectCreator> _creator;
  Ref<Node> _dummyUpperBg;
  Ref<Node> _dummyUnderBg;
  /// Curtains that fill the sides of a narrow background, and two pairs of pictures for them.
  std::array<Ref<SpriteRenderer>, 2> _frames;
  std::array<Sprite, 4> _frameSprites;

  vimlo::Player _player;
  /// There from the end of `Initialize` until `Destroy`.
  std::optional<VimloActionScript> _actionScript;
  std::span<const PartType> _orders;
  VimloUtility::ByPart<bool> _isLoaded{};
  VimloUtility::ByPart<std::uint32_t> _flags{};
  std::vector<std::string> _errorMessages;
  bool _isResult = false;
  bool _isPause = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
