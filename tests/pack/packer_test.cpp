/*
 * Checks the packer's choice of what to rebuild, the running of outside tools and the drawing of
 * SVG sheets, with small files written to a scratch folder. The picture tests write their art
 * first, since a sheet refers to it by file name and id.
 */
#include "pack/frame/packer.h"

#include <gmock/gmock.h>

#include "pack/frame/tools.h"
#include "pack/pictures/pictures.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Packer, RebuildsOnlyWhatChangedAndRemovesWhatIsStale) {
  const Scratch scratch;
  int builds = 0;
  const Job copy{"copy", {scratch / "in"}, [&] {
                   ++builds;
                   return Files{{"a/copy", ReadBytes(scratch / "in/file")}};
                 }};
  // Each call makes a new Packer over the same folder, so what it knows of earlier runs must come
  // from disk.
  const auto pack = [&](const std::vector<Job>& jobs) {
    Packer packer(scratch / "out");
    packer.Run(jobs);
    return packer.Finish();
  };
  EXPECT_FALSE(pack({copy}));

  WriteFile(scratch / "in/file", "one");
  EXPECT_TRUE(pack({copy}));
  WriteFile(scratch / "in/file", "one");
  EXPECT_TRUE(pack({copy}));
  // The failed run without an input counts as one and the first "one" as the second. Writing the
  // same text again adds none, so content decides and not the time of writing.
  EXPECT_EQ(builds, 2);

  WriteFile(scratch / "in/file", "two");
  pack({copy});
  fs::remove(scratch / "out/a/copy");
  pack({copy});
  // One build for the changed input and one for the missing output.
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(ReadText(scratch / "out/a/copy"), "two");

  pack({});
  EXPECT_FALSE(fs::exists(scratch / "out/a/copy"));
}

TEST(Packer, ToolsGetTheirArgumentsUntouchedAndReportFailure) {
  // A shell would expand the variable and the star and split at the semicolon.
  EXPECT_EQ(RunTool({"echo", "$HOME; *"}), "$HOME; *\n");
  EXPECT_THROW(RunTool({"false"}), std::runtime_error);
  EXPECT_THROW(RunTool({"no-such-tool"}), std::runtime_error);
}

class Pictures : public testing::Test {
 protected:
  fs::path Write(std::string_view name, std::string_view text) {
    WriteFile(_scratch / name, text);
    return _scratch / name;
  }

  Scratch _scratch;
  PictureOptions _options{2, _scratch / "art"};
};

TEST_F(Pictures, SharedArtDrawsAsIfWrittenInPlaceEvenWhenIdsClash) {
  // The id "a" occurs in the inks, the shapes and the sheet, and "b" in the last two. Each
  // reference must find the one in its own file.
  Write("art/inks.svg", R"(<svg><linearGradient id="a"><stop stop-color="red"/></linearGradient></svg>)");
  Write("art/shapes.svg", R"x(<svg><circle id="b" r="4" fill="url(art:inks#a)"/><use id="a" href="#b"/></svg>)x");
  const auto sheet = Write("sheet.svg", R"(<svg data-sheet="">
    <svg id="a" width="8" height="6"><use href="art:shapes#a"/></svg><svg id="b" width="3" height="9"/></svg>)");
  const auto plain = Write("plain.svg", R"x(<svg width="8" height="6">
    <linearGradient id="g"><stop stop-color="red"/></linearGradient><circle r="4" fill="url(#g)"/></svg>)x");

  EXPECT_EQ(RenderSheetPictures(sheet, _options).at("a"), RenderSvg(plain, _options));
  // At scale 2 the 3 by 9 picture becomes 6 by 18 and the 8 by 6 one 16 by 12. The taller comes
  // first, and the next starts at 4 + 6 + 4 = 14.
  EXPECT_EQ(RenderAtlas(sheet, _options).json, "{\n  \"b\": [4, 4, 6, 18],\n  \"a\": [14, 4, 16, 12]\n}\n");
}

TEST_F(Pictures, MistakesNameTheirLine) {
  // Must exist, so that the last case fails over the id and not over the file.
  Write("art/shapes.svg", "<svg/>");
  for (const std::string line : {"<g></svg>", R"(<svg width="1" height="1"/>)", R"(<svg id="b" width="1"/>)",
                                 R"(<use href="art:none#a"/>)", R"(<use href="art:shapes#none"/>)"}) {
    const auto file = Write("bad.svg", "<svg><svg id='a' width='1' height='1'/>\n" + line + "\n</svg>");
    EXPECT_THAT([&] { RenderAtlas(file, _options); }, ThrowsMessage<SourceError>(HasSubstr("bad.svg:2: "))) << line;
  }
}

}  // namespace
}  // namespace pack
