#include <set>

#include "content/folders/download_content_constant.h"
#include "pack/archives/archive_writer.h"
#include "play/stage/vimlo_handler.h"
#include "tests/support/game_test.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnimatedStage : public GameTest {
 protected:
  explicit AnimatedStage(Options options = {}) : GameTest(std::move(options)) { node.Add<Canvas>(); }

  void Begin(PerformanceLevel level) { driver.Await(stage.Initialize({}, "yoiyami", false, 3, level)); }
  void BeginWithOwnParts() {
    KelmoCPKLoader loader("raijin");
    driver.Await(loader.BindRequestAsync());
    driver.Await(stage.Initialize(loader, "raijin", true, 3, PerformanceLevel::High));
  }
  void SetGauge(float gauge) {
    stage.SetScore({.tamashii = gauge});
    driver.Seconds(2);
  }
  auto Quads(int layer) const { return std::ranges::count(creator.Objects(), layer, &VimloObject::layer); }
  std::vector<Vec2> Pose() const {
    std::vector<Vec2> corners;
    for (const VimloObject& quad : creator.Objects()) corners.push_back(quad.corners[0]);
    return corners;
  }

  Node& node = App::Root().AddChild("Play");
  VimloHandler& stage = VimloHandler::Build(node);
  VimloObjectCreator& creator = *node.GetInChildren<VimloObjectCreator>();
};

TEST_F(AnimatedStage, LowerLevelsCutPartsButNeverTheBanner) {
  using L = PlayLayer;
  const std::pair<PerformanceLevel, std::set<int>> cases[] = {
      {PerformanceLevel::High, {L::UnderBG, L::UpperBG, L::Dancer, L::Fever, L::Chibi, L::Result}},
      {PerformanceLevel::Medium, {L::Dancer, L::Fever, L::Chibi, L::Result}},
      {PerformanceLevel::Low, {L::Result}},
  };
  for (const auto& [level, expected] : cases) {
    Begin(level);
    SetGauge(10000);
    EXPECT_EQ(Quads(L::Result), 0);
    stage.SetHitResult({.hitType = HitResultTypes::Good, .noteType = NoteType::Don});
    stage.StartResult(VimloUtility::ClearResultLabel);
    driver.Frames(30);

    std::set<int> shown;
    for (const VimloObject& quad : creator.Objects()) shown.insert(quad.layer);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(node.Find("StillStreet")->IsActive(), level != PerformanceLevel::High);
  }
}

TEST_F(AnimatedStage, TheGaugeBringsDancersAndFeverAlsoAfterARestart) {
  Begin(PerformanceLevel::High);
  SetGauge(1599);
  const auto oneDancer = Quads(PlayLayer::Dancer);
  EXPECT_GT(oneDancer, 0);
  SetGauge(1600);
  EXPECT_EQ(Quads(PlayLayer::Dancer), 2 * oneDancer);
  SetGauge(9999);
  EXPECT_EQ(Quads(PlayLayer::Dancer), 5 * oneDancer);
  EXPECT_EQ(Quads(PlayLayer::Fever), 0);
  SetGauge(10000);
  EXPECT_GT(Quads(PlayLayer::Fever), 0);

  stage.SetHitResult({.hitType = HitResultTypes::Perfect, .noteType = NoteType::Repeated});
  driver.Frames(20);
  EXPECT_EQ(Quads(PlayLayer::Chibi), 0);

  // A restart comes from the pause menu.
  stage.SetPause(true);
  const auto paused = Pose();
  driver.Frames(5);
  EXPECT_EQ(Pose(), paused);
  stage.Destroy();
  stage.Destroy();
  Begin(PerformanceLevel::High);
  SetGauge(10000);
  EXPECT_GT(Quads(PlayLayer::Dancer), 0);
}

TEST_F(AnimatedStage, ASongsOwnPartsAreUsedAndBrokenOnesAreNamed) {
  InstallSong("raijin");
  BeginWithOwnParts();
  EXPECT_THAT(stage.ErrorMessages(), IsEmpty());
  const Sprite first = *creator.Objects().front().sprite;
  EXPECT_EQ(first.Pixels().width, first.GetTexture()->Width()) << "a built-in part is drawn from an atlas";

  // A dancer without an animation, and a background whose picture is missing.
  pack::ArchiveWriter archive(pack::ArchiveCipher::FromSettings(ProjectRoot() / "config" / "local.json"));
  archive.AddEnciphered("Anim.btas", Bytes{0x91, 0x92, 0x94, 0, 0, 0, 0xC0, 0x94, 2, 1, 0, 0xC0});
  pack::WriteFile(DownloadContentConstant::GetDownloadContentPath("raijin"), pack::AsText(archive.Finish()));
  BeginWithOwnParts();
  EXPECT_THAT(stage.ErrorMessages(), testing::UnorderedElementsAre("dancer", "bg"));
}

TEST_F(AnimatedStage, AQuadIsPlacedByItsPartAndDroppedForABadPictureOrBlend) {
  creator.Initialize();
  creator.SetSpriteHash(VimloUtility::PartType::Dancer, {Sprite::Load("Character/effects/shadow")});
  vimlo::VimloObjectParameter quad{.matrix = {-1, 0, 480, 0, 1, 100},
                                   .vertices = {{-10, 5}, {-10, -5}, {10, 5}, {10, -5}}};
  creator.CreateObject(quad, 0);
  creator.CreateObject(quad, VimloUtility::VimloFlag::Size4Inch);
  for (const auto& [textureId, blendMode] : {std::pair(1, 0), {-1, 0}, {0, 2}, {0, -1}}) {
    quad.textureId = textureId;
    quad.blendMode = blendMode;
    creator.CreateObject(quad, 0);
  }
  // Mirrored: the picture's left corner lies to the right of its centre.
  EXPECT_THAT(Pose(), ElementsAre(Vec2{10, -105}, Vec2{-78, -105}));

  // Just off the canvas's right edge, then just reaching onto it, then wholly below it.
  creator.Delete();
  for (const auto& [x, y] : {std::pair(1059.f, 100.f), {1057.f, 100.f}, {480.f, 326.f}}) {
    creator.CreateObject({.matrix = {1, 0, x, 0, 1, y}, .vertices = {{-10, 5}, {-10, -5}, {10, 5}, {10, -5}}}, 0);
  }
  EXPECT_THAT(Pose(), ElementsAre(Vec2{567, -105}));
}

/// A screen that the play treats as 4:3, and how far up and down from the middle it shows the stage.
struct SquarerScreen {
  Vec2 size;
  float shownHeight;
};

struct AnimatedStageOnASquarerScreen : AnimatedStage, testing::WithParamInterface<SquarerScreen> {
  AnimatedStageOnASquarerScreen() : AnimatedStage({.screen = GetParam().size}) {}
};

// 1280x800 shows 512 units either side of the middle, more than the narrow stage's 480; 1024x768 shows 360 up and
// down. Whatever the screen, nothing within the wide stage is dropped.
TEST_P(AnimatedStageOnASquarerScreen, OnlyAQuadWhollyBeyondWhatTheScreenAndTheWideStageShowIsDropped) {
  const float edge = GetParam().shownHeight;
  creator.Initialize();
  creator.SetSpriteHash(VimloUtility::PartType::Dancer, {Sprite::Load("Character/effects/shadow")});
  const std::pair<Vec2, bool> quads[] = {
      {{496, 0}, true},       {{-496, 0}, true},       // in the strip beyond the narrow stage
      {{512, 0}, true},       {{-512, 0}, true},       // across the edge of a 16:10 screen
      {{560, 0}, true},       {{-560, 0}, true},       // across the wide stage's edge
      {{579, 0}, false},      {{-579, 0}, false},      // wholly beyond it
      {{0, edge + 2}, true},  {{0, -edge - 2}, true},  // across the top and the bottom
      {{0, edge + 6}, false}, {{0, -edge - 6}, false},
  };
  std::vector<Vec2> kept;
  for (const auto& [middle, isKept] : quads) {
    // A dancer stands on the bottom of the narrow stage; the quad is 20 by 10.
    creator.CreateObject(
        {.matrix = {1, 0, middle.x + 480, 0, 1, -middle.y}, .vertices = {{-10, 5}, {-10, -5}, {10, 5}, {10, -5}}}, 0);
    if (isKept) kept.push_back(middle - Vec2{10, 5});
  }
  EXPECT_EQ(Pose(), kept);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnimatedStageOnASquarerScreen,
                         testing::Values(SquarerScreen{{1280, 800}, 320}, SquarerScreen{{1024, 768}, 360}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.size.x, info.param.size.y); });

}  // namespace
}  // namespace KELMO_APP::Scene::MelodyPlay
