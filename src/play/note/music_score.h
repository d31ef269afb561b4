#pragma once

#include "play/core/kelmo_core_handler.h"
#include "play/note/note_creators.h"
#include "play/rules/play_layout.h"

namespace KELMO_APP::Scene::MelodyPlay::Note {

class MusicScoreBase : public Component {
 public:
  /// Empties the lane, and takes its speed and visibility from the options word.
  virtual void Initialize(int options) = 0;
  virtual void SetAnimationLevel(int combo) = 0;
  virtual void SetTempo(float tempo) { _tempo = tempo; }
  virtual void DrawNote(NoteDrawParameter note, int noteOrder, int toneOrder) = 0;
  virtual void Delete() = 0;

 protected:
  float _tempo = 0;
};

/// The note lane. It draws the notes of each step, and animates their heads faster as the combo grows.
class MusicScore : public MusicScoreBase {
 public:
  static constexpr int AddOrder = 2;
  static constexpr float MaxPosition = 0.95f;
  static constexpr float MinPosition = -0.25f;

  /// Adds the lane's band, its judgement mark and its notes to the canvas.
  static MusicScore& Build(Node& canvas, const PlayLayout& layout, KelmoCoreHandler& kelmoCoreHandler);

  void Initialize(int options) override;
  void SetAnimationLevel(int combo) override;
  void DrawNote(NoteDrawParameter note, int noteOrder, int toneOrder) override;
  void Delete() override;

 private:
  void OnCreate() override;
  void Draw(std::span<const NoteDrawParameter> notes);
  void Animate();

  Ref<BorderCreator> _border;
  Ref<NormalNoteCreator> _normal;
  Ref<RepeatedNoteCreator> _repeated;
  Ref<BalloonNoteCreator> _balloon;
  Ref<KelmoCoreHandler> _kelmoCoreHandler;
  bool _isInvisible = false;
  float _speed = 1;
  float _timer = 0;  ///< Seconds since the heads last changed.
  std::size_t _level = 0;
  int _count = 0;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::Note
