#pragma once

#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay::Note {

/// How to draw one entry in this step.
struct NoteLook {
  int noteOrder = 0;
  int toneOrder = 0;
  int count = 0;  ///< The counter of the heads' animation.
  bool isInvisible = false;
};

// The pooled objects. Each constructor is a template, and leaves the heads without a picture.

struct BorderObject {
  explicit BorderObject(Node& node);
};

struct NormalNoteObject {
  explicit NormalNoteObject(Node& node);

  Ref<SpriteRenderer> note;
  Ref<SpriteRenderer> tone;  ///< The syllable underneath.
};

/// A roll: its head, a glow behind the head, and one end piece that reaches from the head to the end cap. The piece
/// stops a little short of the end, by its `cut`, so that the cap's flat side lies on the end.
struct RepeatedNoteObject {
  // By kind: the roll, the big roll.
  static constexpr float NormalSpace = 10;
  static constexpr float BigSpace = 42;
  static constexpr std::array HeadPositionX{-24.5f, -48.5f};
  static constexpr std::array EndSizeX{49.f, 97.f};
  static constexpr std::array EndSizeY{96.f, 128.f};

  explicit RepeatedNoteObject(Node& node);

  Ref<SpriteRenderer> note;
  Ref<SpriteRenderer> head;
  // The end piece: a stretched band, and the cap that ends it.
  Ref<SpriteRenderer> body;
  Ref<SpriteRenderer> end;
  Ref<SpriteRenderer> tone;
  Ref<SpriteRenderer> toneLine;
};

struct BalloonNoteObject {
  explicit BalloonNoteObject(Node& node);

  Ref<SpriteRenderer> note;
  Ref<SpriteRenderer> balloon;
  Ref<SpriteRenderer> tone;
};

/// Draws one kind of entry with objects from a pool, which grows when it must and never shrinks.
template <class T>
class NoteCreatorBase : public Component {
 public:
  /// Begins a step.
  void Reset() { _count = 0; }
  /// Ends a step: parks what it did not use.
  void Delete() {
    for (std::size_t i = _count; i < _shown; ++i) _notes[i].node->SetPosition(MelodyPlayUtility::OverPosition);
    _shown = _count;
  }

 protected:
  /// The next object, moved to that position of the lane.
  T& Take(float position) {
    if (_count == _notes.size()) {
      Node& node = GetNode().AddChild("Note");
      _notes.push_back({node, T(node)});
    }
    Pooled& pooled = _notes[_count++];
    pooled.node->SetPosition({NoteUtility::ToLaneX(position), 0});
    return pooled.object;
  }

 private:
  struct Pooled {
    Ref<Node> node;
    T object;
  };

  std::vector<Pooled> _notes;
  std::size_t _count = 0;
  std::size_t _shown = 0;
};

class BorderCreator : public NoteCreatorBase<BorderObject> {
 public:
  void Create(const NoteDrawParameter& note) { Take(note.position); }
};

class NormalNoteCreator : public NoteCreatorBase<NormalNoteObject> {
 public:
  /// The frames of Don, Katsu, BigDon and BigKatsu, which follow each other in the sheet.
  static constexpr std::array AnimationMaxes{3, 3, 2, 2};
  static constexpr std::array FirstFrames{0, 3, 6, 8};

  NormalNoteCreator();
  void Create(const NoteDrawParameter& note, const NoteLook& look);

 private:
  std::vector<Sprite> _heads;
  std::vector<Sprite> _tones;
};

/// A roll reddens while it is struck.
class RepeatedNoteCreator : public NoteCreatorBase<RepeatedNoteObject> {
 public:
  static constexpr std::array AnimationMaxes{3, 2};

  RepeatedNoteCreator();
  void Create(const NoteDrawParameter& note, const NoteLook& look);

 private:
  void OnCreate() override;
  Color Heat(int hits);

  std::vector<Sprite> _notes;
  std::vector<Sprite> _heads;
  std::vector<Sprite> _bodies;
  std::vector<Sprite> _ends;
  bool _isRepeated = false;
  int _repeatedCount = 0;
  float _percent = 0;
};

/// A balloon waits on the judgement mark. Once it is struck, the character shows it instead.
class BalloonNoteCreator : public NoteCreatorBase<BalloonNoteObject> {
 public:
  static constexpr int AnimationMax = 3;

  BalloonNoteCreator();
  void Create(const NoteDrawParameter& note, const NoteLook& look);

 private:
  std::vector<Sprite> _heads;
  Sprite _balloonSprite;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::Note
