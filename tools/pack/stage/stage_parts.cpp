/*
 * Turns each usable line of parts.txt into a deferred job that builds one animated part. Reading
 * the table happens at once and rejects malformed lines, while compiling and drawing wait until
 * the job runs. The compiled animation then drives both outputs: its bytes and picture count go
 * into the record, and its list of picture names fixes the numbering of the sheet that is rendered
 * to the atlas. Record and atlas must therefore come from the same compilation.
 */
#include "pack/stage/stage_parts.h"

#include <fmt/format.h>

#include <msgpack.hpp>
#include <sstream>
#include <tuple>

#include "pack/frame/tools.h"
#include "pack/pictures/pictures.h"
#include "pack/pictures/svg.h"
#include "vimlo/animation_compiler.h"

namespace pack {
namespace {

// Also the list of accepted part names: ReadVariants rejects others, so the lookup in PartRecord
// cannot fail for a variant read from the table.
const std::map<std::string, int> PartTypes{{"dancer", 0}, {"chibi", 1}, {"bg", 2},
                                           {"donbg", 3},  {"fever", 4}, {"result", 6}};
/// Marks art that spans the full 1136 units.
constexpr unsigned WideStageFlag = 4;

/// A line of parts.txt.
struct Variant {
  fs::path table;
  int line = 0;
  std::string folder, part, animation;
  // Holds three kinds of entry: "scale", colours whose value starts with '#', and replacements for
  // picture names.
  std::map<std::string, std::string> settings;

  std::string Setting(const std::string& name, const std::string& otherwise) const {
    return settings.contains(name) ? settings.at(name) : otherwise;
  }
};

std::vector<Variant> ReadVariants(const fs::path& table) {
  std::vector<Variant> variants;
  std::istringstream lines(ReadText(table));
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    // Counted before blank and '#' lines are skipped, so errors give the true line in the table.
    Variant variant{table, ++number};
    std::istringstream words(text);
    if (!(words >> variant.folder) || variant.folder.starts_with('#')) continue;
    if (!(words >> variant.part >> variant.animation) || !PartTypes.contains(variant.part)) {
      throw SourceError(table, number, "expected a folder, a part and an animation");
    }
    for (std::string word; words >> word;) {
      const auto equals = word.find('=');
      // Splits at the first '=', so "a=b=c" sets a to "b=c". A repeated name keeps its last value.
      if (equals == word.npos) throw SourceError(table, number, fmt::format("'{}' is not name=value", word));
      variant.settings[word.substr(0, equals)] = word.substr(equals + 1);
    }
    variants.push_back(std::move(variant));
  }
  return variants;
}

/// "a.anim+b.anim" reads the files as one, and their lines are counted through.
vimlo::CompiledAnimation Compile(const Variant& variant) try {
  std::string source;
  std::istringstream files(variant.animation);
  for (std::string file; std::getline(files, file, '+');) source += ReadText(variant.table.parent_path() / file);
  return vimlo::CompileAnimation(source);
} catch (const vimlo::CompileError& error) {
  // Names the whole "a.anim+b.anim" text, as the error is not traced back to one of the joined
  // files.
  throw SourceError(variant.table.parent_path() / variant.animation, 0, error.what());
}

/// A sheet of the named pictures alone, numbered as the animation numbers them and in the variant's colours.
std::string ComposeSheet(const Variant& variant, const std::vector<std::string>& names) {
  std::string body;
  std::map<std::string, std::string> pictures;
  for (const fs::path& file : FilesBelow(variant.table.parent_path())) {
    if (file.extension() != ".svg") continue;
    const Svg sheet(file, ArtFolder);
    // Nested svg elements are kept aside by id and added only if the animation names them;
    // everything else goes into the sheet as shared content.
    for (const SvgElement& child : sheet.Children()) {
      (child.name == "svg" ? pictures[child.attributes.at("id")] : body) += sheet.TextOf(child);
    }
  }
  for (const auto& [name, value] : variant.settings) {
    // With skin=#ff0000 this adds ".skin { fill: #ff0000 }". It follows the art's own styles, so
    // it wins over earlier rules of equal specificity.
    if (value.starts_with('#')) body += fmt::format("<style>.{} {{ fill: {} }}</style>", name, value);
  }
  for (std::size_t index = 0; index < names.size(); ++index) {
    // A setting such as face=smile draws "smile" in the slot of "face", leaving the index
    // unchanged.
    const std::string name = variant.Setting(names[index], names[index]);
    if (!pictures.contains(name)) throw SourceError(variant.table, variant.line, "no sheet has the picture " + name);
    std::string picture = pictures.at(name);
    // The first picture of a chibi gets the id "chibi_0", whatever its name in the art.
    const std::string id = fmt::format("id=\"{}\"", name);
    body += picture.replace(picture.find(id), id.size(), fmt::format("id=\"{}_{}\"", variant.part, index));
  }
  return fmt::format("<svg data-sheet=\"\" data-scale=\"{}\">{}</svg>", variant.Setting("scale", "2"), body);
}

/// The banner is one part record; a stage part is a list of them.
Bytes PartRecord(const Variant& variant, const vimlo::CompiledAnimation& animation) {
  const std::tuple header(PartTypes.at(variant.part), animation.pictures.size(), WideStageFlag, animation.bytes);
  msgpack::sbuffer buffer;
  if (variant.part == "result") {
    msgpack::pack(buffer, header);
  } else {
    // Nests the header twice: a one-element array holding a one-element list of parts.
    msgpack::pack(buffer, std::make_tuple(std::vector{header}));
  }
  return {buffer.data(), buffer.data() + buffer.size()};
}

Files BuildPart(const Variant& variant, const fs::path& target) {
  const vimlo::CompiledAnimation animation = Compile(variant);
  const Scratch scratch;
  WriteFile(scratch / "Sprites.svg", ComposeSheet(variant, animation.pictures));
  const Atlas atlas = RenderAtlas(scratch / "Sprites.svg");
  return {{target / "Vimlo", PartRecord(variant, animation)},
          {target / "Sprites.png", atlas.png},
          {target / "Sprites.sheet.json", ToBytes(atlas.json)}};
}

}  // namespace

std::vector<Job> StagePartJobs(const fs::path& folder, const fs::path& target) {
  std::vector<fs::path> inputs = PictureInputs();
  inputs.insert(inputs.end(), {folder, "tools/pack/stage", "src/vimlo"});
  std::vector<Job> jobs;
  for (const Variant& variant : ReadVariants(folder / "parts.txt")) {
    // Captures by value, because the variants are gone by the time a returned job runs.
    jobs.push_back({folder / variant.folder, inputs, [=] { return BuildPart(variant, target / variant.folder); }});
  }
  return jobs;
}

}  // namespace pack
