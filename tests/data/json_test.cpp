/*
 * Checks that the JSON layer writes fields in a fixed order, reads loosely typed text, and leaves
 * its target alone when a read fails. Leaf and Tree are sample types that list their fields
 * through the macros. Read gives a new value that starts from the type's defaults, while Overwrite
 * works on an existing one.
 */
#include "data/json/json.h"

#include <gmock/gmock.h>

namespace KELMO_APP::Json {
namespace {

using testing::ElementsAre;

enum class Colour { Red, Teal };

struct Leaf {
  int id = 7;
  JSON_FIELDS(Leaf, id)
};

// The defaults differ from zero and empty where they can, so a test can tell a kept default from a
// cleared field.
struct Tree : Leaf {
  std::string name = "oak";
  bool alive = true;
  double height = 1.5;
  Colour colour = Colour::Teal;
  std::array<int, 2> pair{1, 2};
  std::vector<Leaf> leaves;
  std::optional<std::vector<int>> rings;
  std::shared_ptr<Leaf> bud;
  std::map<std::string, std::int64_t> ages;
  JSON_FIELDS_AFTER(Leaf, Tree, name, alive, height, colour, pair, leaves, rings, bud, ages)
};

TEST(Json, WritesKeysInOrderAndReadsThemBack) {
  EXPECT_EQ(Write(Tree()), R"({"id":7,"name":"oak","alive":true,"height":1.5,"colour":1,"pair":[1,2],)"
                           R"("leaves":[],"rings":null,"bud":null,"ages":{}})");
  // An empty list of rings stays apart from null, and the large number has more digits than a
  // double can hold, so it must be read as an integer.
  const std::string full =
      R"({"id":-1,"name":"桜\"\n:","alive":false,"height":0.25,"colour":0,"pair":[3,4],)"
      R"("leaves":[{"id":1},{"id":2}],"rings":[],"bud":{"id":5},"ages":{"[":638000000000000001,"b":2}})";
  EXPECT_EQ(Write(Read<Tree>(full)), full);
}

TEST(Json, ReadsWhatItCanMakeSenseOf) {
  // Null keeps the default height, but a short array does not keep the rest of the pair: the
  // second number becomes 0, not 2. An empty array makes a default Leaf, and unknown keys are
  // skipped.
  const auto tree = Read<Tree>(R"({"id":"12","name":34,"alive":"0","height":null,"pair":[9],"bud":[],"new":{"a":1}})");
  EXPECT_EQ(tree.id, 12);
  EXPECT_EQ(tree.name, "34");
  EXPECT_FALSE(tree.alive);
  EXPECT_EQ(tree.height, 1.5);
  EXPECT_EQ(tree.colour, Colour::Teal);
  EXPECT_THAT(tree.pair, ElementsAre(9, 0));
  EXPECT_EQ(tree.bud->id, 7);
  EXPECT_THAT(Read<Tree>(R"({"pair":[5,6,7]})").pair, ElementsAre(5, 6));
}

TEST(Json, AFailedReadChangesNothing) {
  // Each text completes an object whose id, 1, is valid and comes first. The id must still be 7
  // after the failure, so nothing may be stored before the whole text has been read. 3000000000 is
  // too large for an int, and the last text stops inside a string.
  for (const std::string rest :
       {R"("leaves":[{"id":"1x"}]})", R"("leaves":3})", R"("bud":"a"})", R"("name":[]})", R"("colour":3000000000})",
        R"("colour":1e99})", R"("height":1e999})", R"("name":"cut)"}) {
    Tree tree;
    EXPECT_THROW(Overwrite(R"({"id":1,)" + rest, tree), Error) << rest;
    EXPECT_EQ(tree.id, 7) << rest;
  }
}

// The byte FF cannot occur in UTF-8, so the replacement character takes its place.
TEST(Json, BadUtf8IsReplaced) { EXPECT_EQ(Write(std::string("a\xFF")), "\"a\uFFFD\""); }

}  // namespace
}  // namespace KELMO_APP::Json
