/*
 * Checks the animation player and its compiler by compiling short sources or the shipped
 * animations, ticking the player and looking at the quads it draws. Stage holds the player and
 * collects the quads of the latest tick, so a check depends on the ticks before it. The last tests
 * feed damaged bytes to the player and faulty sources to the compiler.
 */
#include "vimlo/player.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "vimlo/animation_compiler.h"

namespace vimlo {
namespace {

using testing::ElementsAre;

/// A player that holds one animation, "it".
struct Stage : Player {
  explicit Stage(const std::vector<std::uint8_t>& bytes) {
    // The callback keeps a pointer to this Stage, so a Stage must not be copied or moved once it
    // is built.
    CreateRenderer([this](const VimloObjectParameter& quad) { quads.push_back(quad); });
    CreatePlayer();
    InitPlayer(bytes.data(), "it", static_cast<int>(bytes.size()), 4, 0, 0);
  }
  // The compiled bytes live only until the delegated constructor returns, so InitPlayer must be
  // done with them by then.
  explicit Stage(const std::string& source) : Stage(CompileAnimation(source).bytes) {}

  /// What the last of the ticks drew.
  const std::vector<VimloObjectParameter>& Tick(int ticks = 1) {
    for (; ticks > 0; --ticks) {
      quads.clear();
      UpdatePlayer("it");
    }
    return quads;
  }

  /// Where the first quad stands on each of some ticks.
  std::vector<float> Track(int ticks) {
    std::vector<float> xs(ticks);
    std::ranges::generate(xs, [&] { return Tick().at(0).matrix.matrix02; });
    return xs;
  }

  std::vector<VimloObjectParameter> quads;
};

// The path counts from the working directory, and a file that cannot be opened gives an empty
// source.
std::string Shipped(const std::string& name) {
  std::ifstream file("assets/stage/" + name + ".anim");
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Player, LoopsAtItsSpeedAndFollowsLabels) {
  Stage stage(R"(picture p 2 2
    clip main 20
    label idle 0 2 loop
    label go 10 12 then idle
    label halt 18 19 stop
    draw p
      at 20 x=20)");
  using testing::FloatNear;
  // Each call moves the animation on by as many ticks as it has values, so the calls build on each
  // other.
  const auto expect = [&](const std::vector<float>& xs) {
    EXPECT_THAT(stage.Track(static_cast<int>(xs.size())), testing::Pointwise(FloatNear(1e-4), xs));
  };
  // x rises to 20 over 20 frames, so it equals the frame: idle wraps before reaching 2, go gives
  // 10 and 11 and falls back to 0, and halt at half speed gives 18, 18.5 and 19, then holds.
  expect({0, 1, 0, 1});
  stage.SetLabel("it", "go");
  // An unknown label, player or action must leave the running label alone.
  stage.SetLabel("it", "nowhere");
  stage.SetLabel("other", "halt");
  stage.CallActionScript("it", "Nothing");
  expect({10, 11, 0});
  stage.SetLabel("it", "halt");
  stage.SetSpeed("it", 0.5f);
  expect({18, 18.5f, 19, 19});
  stage.DestroyPlayer();
  EXPECT_TRUE(stage.Tick().empty());
}

// The picture's middle is (15, 5) in inner. Scaling makes it (-30, 15), the quarter turn (-15,
// -30), and the offset (100, 50) puts it at (85, 20), while the size, 20 * -2 by 10 * 3, goes into
// the vertices. A banner keeps the scale in the matrix instead, with the middle at (15 * 2, 5 *
// 3).
TEST(Player, KeepsSizeOutOfTheMatrixExceptForABanner) {
  const std::string clips = "picture p 20 10 0 0\nclip inner 1\ndraw p x=5 alpha=0.5 tint=FF0000\nclip main 1\n";
  const auto quad = Stage(clips + "play inner x=100 y=50 sx=-2 sy=3 turn=90 add").Tick().at(0);
  EXPECT_EQ(quad.groupId, 4);
  EXPECT_EQ(quad.blendMode, 1);
  EXPECT_NEAR(quad.matrix.matrix00, 0, 1e-6);
  EXPECT_FLOAT_EQ(quad.matrix.matrix10, -1);
  EXPECT_FLOAT_EQ(quad.matrix.matrix02, 85);
  EXPECT_NEAR(quad.matrix.matrix12, 20, 1e-4);
  EXPECT_EQ(quad.vertices.rightTop.x - quad.vertices.leftTop.x, -40);
  EXPECT_EQ(quad.vertices.leftTop.y - quad.vertices.leftBottom.y, 30);
  EXPECT_THAT((std::array{quad.color.alpha, quad.color.red, quad.color.green}), ElementsAre(127.5f, 255, 0));

  const VimloMatrix matrix = Stage("banner\n" + clips + "play inner sx=2 sy=3").Tick().at(0).matrix;
  EXPECT_THAT((std::array{matrix.matrix00, matrix.matrix11, matrix.matrix02, matrix.matrix12}),
              ElementsAre(2, 3, 30, 15));
}

TEST(ShippedAnimations, DancersFollowTheirNumber) {
  Stage stage(Shipped("dancer"));
  EXPECT_TRUE(stage.Tick().empty());
  for (const int number : {1, 5, 2}) {
    stage.CallIntActionScript("it", "SetDancerNum", number);
    const auto isHead = [](const VimloObjectParameter& quad) { return quad.textureId < 5; };
    EXPECT_EQ(std::ranges::count_if(stage.Tick(60), isHead), number);
  }
  EXPECT_EQ(stage.CallIntActionScriptInt("it", "SetDancerNum", 2), 0) << "nobody enters twice";
}

TEST(ShippedAnimations, RunnersAreLimitedAndExpire) {
  Stage stage(Shipped("chibi"));
  stage.CallIntActionScript("it", "setInstanceLimit", 2);
  // Both kinds count against the one limit of 2, so the third is refused until 200 ticks have
  // emptied the stage.
  EXPECT_EQ(stage.CallActionScriptInt("it", "Create"), 1);
  EXPECT_EQ(stage.CallActionScriptInt("it", "CreateTamashii"), 1);
  EXPECT_EQ(stage.CallActionScriptInt("it", "Create"), 0);
  EXPECT_FALSE(stage.Tick().empty());
  EXPECT_TRUE(stage.Tick(200).empty());
  EXPECT_EQ(stage.CallActionScriptInt("it", "Create"), 1);
}

TEST(ShippedAnimations, FeverSwitchesOnAndOff) {
  for (const std::string& source :
       {Shipped("band"), Shipped("fever"), Shipped("night") + Shipped("street"), Shipped("night") + Shipped("river")}) {
    // The calm twin gets the same number of ticks, so a difference in quads comes from the fever
    // alone.
    Stage calm(source), stage(source);
    stage.CallBoolActionScript("it", "SetFever", true);
    EXPECT_GT(stage.Tick(60).size(), calm.Tick(60).size());
    stage.CallBoolActionScript("it", "SetFever", false);
    EXPECT_EQ(stage.Tick(60).size(), calm.Tick(60).size());
  }
}

TEST(ShippedAnimations, TheBandDimsAfterAMiss) {
  Stage stage(Shipped("band"));
  stage.CallBoolActionScript("it", "SetHit", false);
  EXPECT_LT(stage.Tick(30).at(0).color.red, 200);
  stage.CallBoolActionScript("it", "SetHit", true);
  EXPECT_EQ(stage.Tick(30).at(0).color.red, 255);
}

TEST(ShippedAnimations, TheBannerSpellsEachOutcomeAndStays) {
  const CompiledAnimation banner = CompileAnimation(Shipped("result"));
  for (const auto& [label, prefix, letters] :
       {std::tuple{"success", "clear", 5}, {"fullcombo", "full", 5}, {"fail", "fail", 4}}) {
    Stage stage(banner.bytes);
    EXPECT_TRUE(stage.Tick().empty());
    stage.SetLabel("it", label);
    // Quads carry only a texture number, so the compiled picture names tell which word a letter
    // belongs to.
    const auto isLetter = [&](const auto& quad) { return banner.pictures.at(quad.textureId).starts_with(prefix); };
    EXPECT_EQ(std::ranges::count_if(stage.Tick(900), isLetter), letters) << label;
  }
}

TEST(Player, MutatedBytesAreRefusedOrPlayed) {
  const auto sound = CompileAnimation(Shipped("chibi") + "play bound as=b\nlabel a 0 1 loop\n").bytes;
  std::mt19937 random(5);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    auto bytes = sound;
    // Writes round % 3 + 1 random bytes, so one to three; the fixed seed gives the same damage on
    // each run.
    for (int flip = 0; flip <= round % 3; ++flip) bytes[random() % bytes.size()] = random() % 256;
    if (round % 10 == 0) bytes.resize(random() % bytes.size());
    try {
      Stage stage(bytes);
      stage.CallActionScript("it", "Create");
      stage.SetLabel("it", "a");
      stage.SetSpeed("it", 30);
      stage.Tick(4);
    } catch (const FormatError&) {
      ++refused;
    }
  }
  // 300 of the 3000 rounds are cut short, so passing 300 takes some refusals for changed bytes
  // alone.
  EXPECT_GT(refused, 300);
}

std::string Repeated(std::string_view text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST(AnimationCompiler, NamesTheLineOfAMistake) {
  for (const auto& [body, message] : std::vector<std::pair<std::string, std::string>>{
           {"draw q", "line 3: no picture 'q'"},
           {"play main", "line 3: a clip cannot play itself"},
           {"draw p size=2", "line 3: unknown setting 'size'"},
           {"draw p\nat 2\nat 1", "line 5: this key comes before"},
           {"at 1", "line 3: a key follows"},
           {"label a 0 9 loop", "line 3: it lies outside"},
           {"on F goto head a", "line 3: no playhead 'head'"},
           {"define d\ndraw $1 x=$2\nend\nuse d p", "line 6: 'use' needs more"},
           {"banner\ndraw p turn=5", "line 4: a banner cannot turn"},
           {"define d\ndraw p" + Repeated("\nuse d", 40), "line 18: the definitions grow too large"},
           {"define d\ndraw $1\nuse d " + Repeated("$1", 200), "line 5: this makes a word too long"},
       }) {
    EXPECT_THAT([&] { CompileAnimation("picture p 2 2\nclip main 4\n" + body); },
                testing::ThrowsMessage<CompileError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace vimlo
