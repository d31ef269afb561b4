/*
 * Builds the node trees of the pooled note objects and the lane they travel on. Each constructor
 * hangs its renderers below the node it is given, with a sprite already set where the picture is
 * fixed and blank otherwise. MusicScore::Build adds the band, the target and four creators, whose
 * pools call these constructors as they grow.
 */
#include "play/note/music_score.h"
#include "play/rules/play_art.h"

namespace KELMO_APP::Scene::MelodyPlay::Note {
namespace {

constexpr Vec2 ToneOffset{0, -76};
constexpr Sorting NoteSorting{PlayLayer::Notes};

// The position is relative to the parent, so the renderer follows when the pool moves or parks the
// parent node.
SpriteRenderer& AddBlank(Node& parent, std::string name, Vec2 position = {}) {
  return parent.AddChild(std::move(name)).SetPosition(position).Add<SpriteRenderer>(Sprite(), NoteSorting);
}

}  // namespace

BorderObject::BorderObject(Node& node) { PlayArt::Add(node, "bar_line", {}, {PlayLayer::Notes, -1}); }

NormalNoteObject::NormalNoteObject(Node& node)
    : note(AddBlank(node, "Head")), tone(AddBlank(node, "Tone", ToneOffset)) {}

// The syllable sits 6 further left than its line: {0, -76} - {6, 0} gives {-6, -76}.
RepeatedNoteObject::RepeatedNoteObject(Node& node)
    : note(AddBlank(node, "Head")),
      head(AddBlank(node, "Glow")),
      body(AddBlank(node, "Body")),
      end(AddBlank(node, "End")),
      tone(PlayArt::Add(node, "repeated_tone", ToneOffset - Vec2{6, 0}, NoteSorting)),
      toneLine(PlayArt::Add(node, "repeated_tone_line", ToneOffset, NoteSorting)) {}

BalloonNoteObject::BalloonNoteObject(Node& node)
    : note(AddBlank(node, "Head")),
      balloon(AddBlank(node, "Balloon", {76, 0})),
      tone(PlayArt::Add(node, "balloon_tone", ToneOffset, NoteSorting)) {}

MusicScore& MusicScore::Build(Node& canvas, const PlayLayout& layout, KelmoCoreHandler& kelmoCoreHandler) {
  constexpr float HalfWidth = MelodyPlayUtility::DefaultSize.x / 2;
  Node& lane = canvas.AddChild("Lane");
  const Sprite band =
      PlayArt::Cover(lane, "band",
                     Rect::Between({-HalfWidth, PlayLayout::LaneBottom}, {HalfWidth, PlayLayout::LaneTop}),
                     {PlayLayer::Lane})
          .GetSprite();
  Preload(band);
  PlayArt::Add(lane, "target", layout.judgementMark, {PlayLayer::Lane, 10});

  // The shift cancels HitPosition: a child at local x HitPosition lies exactly on the judgement
  // mark, whatever the layout.
  Node& notes = lane.AddChild("Notes").SetPosition(layout.judgementMark - Vec2{NoteUtility::HitPosition, 0});
  auto& score = lane.Add<MusicScore>();
  score._kelmoCoreHandler = kelmoCoreHandler;
  // Each creator has a node of its own, because its pool adds the objects as children there.
  score._border = notes.AddChild("BarLines").Add<BorderCreator>();
  score._normal = notes.AddChild("Normal").Add<NormalNoteCreator>();
  score._repeated = notes.AddChild("Rolls").Add<RepeatedNoteCreator>();
  score._balloon = notes.AddChild("Balloons").Add<BalloonNoteCreator>();
  return score;
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Note
