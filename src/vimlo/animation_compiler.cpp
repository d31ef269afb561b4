/*
 * Turns the text of an animation into bytes in two passes. ReadStatements splits the source into
 * lines of words and expands definitions; Compiler::Read then hands each statement to the reader
 * for its first word, and the readers fill one Animation in order. Names become indexes as they
 * are declared, so a statement can refer only to what stands above it, and 'label', 'draw', 'play'
 * and 'at' work on the clip begun last. Finish adds the playhead of 'main' and encodes the result.
 * The first mistake throws CompileError and ends the compilation.
 */
#include "vimlo/animation_compiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "vimlo/animation.h"
#include "vimlo/records.h"

namespace vimlo {
namespace {

using Names = std::vector<std::string>;

// A position in this list is used as a Channel, and one in EaseNames is cast to an Ease, so both
// must follow the order of their enums.
constexpr std::array<std::string_view, 5> ChannelNames{"x", "y", "sx", "sy", "turn"};
constexpr std::array<std::string_view, 6> EaseNames{"linear", "in", "out", "both", "back", "jump"};

/// Definitions that use each other can double a source with every line, so what they may grow to is limited.
constexpr std::size_t MaxExpandedStatements = 10'000, MaxWordLength = 200;

int IndexOf(const auto& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? None : static_cast<int>(found - names.begin());
}

/// One line of the source, as words.
struct Statement {
  int line;
  Names words;

  [[noreturn]] void Fail(std::string_view message) const { throw CompileError(line, message); }

  const std::string& Word(std::size_t index) const {
    if (index >= words.size()) Fail(fmt::format("'{}' needs more values", words[0]));
    return words[index];
  }

  float Number(const std::string& text) const {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof takes hexadecimal too, which TakePose relies on for tints. The comparison is negated
    // so that NaN, which fails `<=`, is refused along with infinities and values beyond a million
    // either way; the casts to int elsewhere thus stay in range.
    if (text.empty() || *end != '\0' || !(std::abs(value) <= 1e6f)) Fail(fmt::format("'{}' is not a number", text));
    return value;
  }
  float Number(std::size_t index) const { return Number(Word(index)); }

  int Lookup(const Names& names, std::size_t index, std::string_view kind) const {
    const int found = IndexOf(names, Word(index));
    if (found == None) Fail(fmt::format("no {} '{}' stands above", kind, Word(index)));
    return found;
  }
};

/// The `name=value` and bare words that follow a statement's subject. Each is taken once; one left over is a mistake.
class Settings {
 public:
  explicit Settings(const Statement& statement) : _statement(statement) {
    // Skips the first two words, so word 1 must exist by now. ReadLayer and ReadKey read it before
    // they get here, and fail if it is missing.
    for (const std::string& word : std::span(statement.words).subspan(2)) {
      const std::size_t equals = word.find('=');
      _values[word.substr(0, equals)] = equals == word.npos ? "" : word.substr(equals + 1);
    }
  }

  std::optional<std::string> Take(std::string_view name) {
    auto entry = _values.extract(std::string(name));
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
  }

  float Take(std::string_view name, float otherwise) {
    const auto text = Take(name);
    return text ? _statement.Number(*text) : otherwise;
  }

  /// `pose`, changed by what is set here.
  Pose TakePose(Pose pose) {
    // Read before sx and sy so that they can refine it: `scale=2 sx=3` gives 3 across and 2 down.
    if (const auto scale = Take("scale")) pose[ScaleX] = pose[ScaleY] = _statement.Number(*scale);
    for (std::size_t channel = 0; channel < ChannelNames.size(); ++channel) {
      pose[channel] = Take(ChannelNames[channel], pose[channel]);
    }
    pose[Alpha] = Take("alpha", pose[Alpha]);
    if (const auto tint = Take("tint")) {
      if (tint->size() != 6) _statement.Fail("a tint looks like FFB43A");
      // Each pair of digits is read as hexadecimal: in FFB43A, B4 becomes 0xB4, which is 180, and
      // 180 / 255 gives a green of about 0.71.
      for (int part = 0; part < 3; ++part) pose[Red + part] = _statement.Number("0x" + tint->substr(2 * part, 2)) / 255;
    }
    return pose;
  }

  void Finish() const {
    if (!_values.empty()) _statement.Fail(fmt::format("unknown setting '{}'", _values.begin()->first));
  }

 private:
  const Statement& _statement;
  std::map<std::string, std::string> _values;
};

/// Puts a `use` statement's values in place of $1 to $9.
Statement Substitute(Statement statement, const Statement& use) {
  for (std::string& word : statement.words) {
    // The search resumes after the inserted value. Inside a definition, `use inner $1` inserts a
    // literal $1 that waits for the outer `use`; searching it again would replace it with itself
    // forever.
    for (auto at = word.find('$'); at != word.npos; at = word.find('$', at)) {
      if (word[at + 1] < '1' || word[at + 1] > '9') statement.Fail("'$' needs a digit");
      // Word 0 is 'use' and word 1 the definition's name, so $1 is word 2. A missing value is
      // reported at the `use`.
      const std::string& value = use.Word(1 + word[at + 1] - '0');
      word.replace(at, 2, value);
      at += value.size();
      if (word.size() > MaxWordLength) use.Fail("this makes a word too long");
    }
  }
  // The copy keeps its own line number, so later mistakes in it point into the definition, not at
  // the `use`.
  return statement;
}

/// The statements of a source, with every `use` replaced by its definition.
std::vector<Statement> ReadStatements(std::string_view source) {
  std::vector<Statement> statements;
  std::map<std::string, std::vector<Statement>> definitions;
  std::optional<Statement> open;
  std::istringstream lines{std::string(source)};
  int number = 0;
  std::size_t expanded = 0;
  for (std::string text; std::getline(lines, text);) {
    std::istringstream words(text.substr(0, text.find('#')));
    const Statement statement{++number, {std::istream_iterator<std::string>(words), {}}};
    if (statement.words.empty()) continue;
    auto& into = open ? definitions[open->Word(1)] : statements;
    if (statement.words[0] == "define" && !open) {
      open = statement;
    } else if (statement.words[0] == "end" && open) {
      open.reset();
    } else if (statement.words[0] == "use") {
      if (!definitions.contains(statement.Word(1))) statement.Fail("there is no such definition");
      // Iterates over a copy, since a definition that uses itself while still open appends to the
      // very vector being read. It then repeats the lines gathered so far.
      for (const Statement& line : std::vector(definitions[statement.Word(1)])) {
        if (++expanded > MaxExpandedStatements) statement.Fail("the definitions grow too large");
        into.push_back(Substitute(line, statement));
      }
    } else {
      into.push_back(statement);
    }
  }
  if (open) open->Fail("this definition has no 'end'");
  return statements;
}

/// Builds an animation statement by statement. A name must be declared before it is used.
class Compiler {
 public:
  void Read(const Statement& statement) {
    static constexpr std::pair<std::string_view, void (Compiler::*)(const Statement&)> Readers[] = {
        {"unit", &Compiler::ReadUnit},  {"banner", &Compiler::ReadBanner}, {"picture", &Compiler::ReadPicture},
        {"clip", &Compiler::ReadClip},  {"label", &Compiler::ReadLabel},   {"draw", &Compiler::ReadLayer},
        {"play", &Compiler::ReadLayer}, {"at", &Compiler::ReadKey},        {"on", &Compiler::ReadAction},
    };
    _line = statement.line;
    for (const auto& [word, read] : Readers) {
      if (word == statement.words[0]) return (this->*read)(statement);
    }
    statement.Fail(fmt::format("unknown statement '{}'", statement.words[0]));
  }

  CompiledAnimation Finish() try {
    const int main = IndexOf(_clips, "main");
    if (main == None) throw CompileError(_line, "there is no clip 'main'");
    // Goes in last, because layers and actions already hold the indexes of the playheads made by
    // 'as', and Playback takes the last one as the root. A second call would add another, so
    // Finish is called once.
    _animation.playheads.push_back(main);
    return {_animation.Encode(), _pictures};
  } catch (const FormatError& error) {
    throw CompileError(_line, error.what());
  }

 private:
  // A name's index in its list is also the index of its picture or clip in _animation, so each
  // Declare is paired with one push_back there.
  static void Declare(Names& names, const Statement& statement) {
    if (IndexOf(names, statement.Word(1)) != None) statement.Fail(fmt::format("'{}' is taken", statement.Word(1)));
    names.push_back(statement.Word(1));
  }

  static int LabelOf(const Clip& clip, const Statement& statement, std::size_t word) {
    Names names;
    for (const Label& label : clip.labels) names.push_back(label.name);
    return statement.Lookup(names, word, "label");
  }

  Clip& OpenClip(const Statement& statement) {
    if (_animation.clips.empty()) statement.Fail("begin a clip first");
    return _animation.clips.back();
  }

  void ReadUnit(const Statement& statement) {
    _animation.framesPerUnit = statement.Number(1);
    if (_animation.framesPerUnit <= 0) statement.Fail("a unit must be positive");
  }

  void ReadBanner(const Statement&) { _animation.isBanner = true; }

  void ReadPicture(const Statement& statement) {
    Declare(_pictures, statement);
    const float width = statement.Number(2), height = statement.Number(3);
    _animation.pictures.push_back(statement.words.size() > 4
                                      ? Picture{width, height, statement.Number(4), statement.Number(5)}
                                      : Picture{width, height, width / 2, height / 2});
  }

  void ReadClip(const Statement& statement) {
    Declare(_clips, statement);
    const float length = statement.Number(2);
    if (length <= 0) statement.Fail("a clip needs a length");
    // A nameless label loops the whole clip, until the first real one replaces it.
    _animation.clips.push_back({length, {{"", 0, length, 0}}});
    // The new clip has no layers yet, so ReadKey must refuse an 'at' here rather than take layers
    // from the end of an empty list.
    _copies = 0;
  }

  void ReadLabel(const Statement& statement) {
    Clip& clip = OpenClip(statement);
    // An empty name marks the nameless label, as a word from the source is never empty. Clearing
    // it gives the first real label index 0, where playback begins.
    if (clip.labels.front().name.empty()) clip.labels.clear();
    Label label{statement.Word(1), statement.Number(2), statement.Number(3)};
    // Playhead::Advance wraps time by a label's length, so `from` must lie strictly before `to`.
    if (label.from < 0 || label.to <= label.from || label.to > clip.length) statement.Fail("it lies outside the clip");
    const std::string& ending = statement.Word(4);
    if (ending == "loop") {
      label.next = static_cast<int>(clip.labels.size());
    } else if (ending == "then") {
      label.next = LabelOf(clip, statement, 5);
    } else if (ending != "stop") {
      statement.Fail("a label ends in 'loop', 'stop' or 'then LABEL'");
    }
    clip.labels.push_back(std::move(label));
  }

  // Starts from the pose of the key before, so a channel left out keeps its value: after `x=10`, a
  // key with only `y=5` stands at (10, 5). If several eases are named, the last in EaseNames wins.
  Key ReadPose(Settings& settings, const Statement& statement, float time, const Pose& before) const {
    Key key{time, settings.TakePose(before)};
    for (std::size_t ease = 0; ease < EaseNames.size(); ++ease) {
      if (settings.Take(EaseNames[ease])) key.ease = static_cast<Ease>(ease);
    }
    if (_animation.isBanner && key.pose[Rotation] != 0) statement.Fail("a banner cannot turn");
    return key;
  }

  void ReadLayer(const Statement& statement) {
    Clip& clip = OpenClip(statement);
    Layer layer;
    if (statement.words[0] == "draw") {
      layer.picture = statement.Lookup(_pictures, 1, "picture");
    } else {
      layer.clip = statement.Lookup(_clips, 1, "clip");
      // The open clip is already in _clips, so Lookup would find it. Refusing it leaves only
      // earlier clips, which keeps the recursion in DrawClip finite.
      if (statement.Word(1) == _clips.back()) statement.Fail("a clip cannot play itself");
    }
    Settings settings(statement);
    // With this key at time 0 a layer is never without keys, as ReadKey and PoseAt require.
    layer.keys = {ReadPose(settings, statement, 0, RestPose)};
    layer.isAdditive = settings.Take("add").has_value();
    layer.phase = settings.Take("phase", 0);
    if (const auto name = layer.clip == None ? std::nullopt : settings.Take("as")) {
      if (IndexOf(_playheads, *name) != None) statement.Fail(fmt::format("'{}' is taken", *name));
      // _playheads and _animation.playheads grow together, so the size before the push is the new
      // index in both. All copies of the layer share this playhead.
      layer.playhead = static_cast<int>(_playheads.size());
      _playheads.push_back(*name);
      _animation.playheads.push_back(layer.clip);
    }
    _copies = static_cast<int>(settings.Take("copies", 1));
    if (_copies < 1 || _copies > 256) statement.Fail("a layer has 1 to 256 copies");
    const float dx = settings.Take("dx", 0), dy = settings.Take("dy", 0);
    const float fan = settings.Take("fan", 0), lag = settings.Take("lag", 0);
    settings.Finish();
    // Each copy is added before the shift, so the first stays put: `copies=3 dx=10 lag=5` places
    // them at 0, 10 and 20, with phases 0, -5 and -10.
    for (int copy = 0; copy < _copies; ++copy) {
      clip.layers.push_back(layer);
      layer.placement[X] += dx;
      layer.placement[Y] += dy;
      layer.placement[Rotation] += fan;
      layer.phase -= lag;
    }
  }

  void ReadKey(const Statement& statement) {
    if (_copies == 0) statement.Fail("a key follows 'draw' or 'play'");
    const auto layers = std::span(OpenClip(statement).layers).last(_copies);
    const float time = statement.Number(1);
    // An equal time is allowed: two keys at one time make the pose change at once. The key at 0
    // rules out negative times.
    if (time < layers[0].keys.back().time) statement.Fail("this key comes before the one above");
    Settings settings(statement);
    const Key key = ReadPose(settings, statement, time, layers[0].keys.back().pose);
    settings.Finish();
    for (Layer& layer : layers) layer.keys.push_back(key);
  }

  void ReadAction(const Statement& statement) {
    Action action{statement.Word(1), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    std::size_t word = 2;
    if (const char first = statement.Word(word)[0]; first == '=' || first == '<' || first == '>') {
      const std::string& relation = statement.Word(word++);
      const int value = static_cast<int>(statement.Number(word++));
      if (relation != "=" && relation != "<" && relation != ">=") statement.Fail("compare with '=', '<' or '>='");
      if (relation != "<") action.least = value;
      // Both ends are inclusive, so `< 3` gives a `most` of 2, while `= 3` sets both ends to 3.
      if (relation != ">=") action.most = relation == "<" ? value - 1 : value;
    }
    const std::string& verb = statement.Word(word);
    if (verb == "goto") {
      action.target = statement.Lookup(_playheads, word + 1, "playhead");
      // The label is sought in the clip that the playhead runs, not in the open one. That clip was
      // complete before the 'play' that made the playhead, so no label can still be added to it.
      action.label = LabelOf(_animation.clips[_animation.playheads[action.target]], statement, word + 2);
    } else if (verb == "spawn") {
      action.verb = Verb::Spawn;
      action.target = statement.Lookup(_clips, word + 1, "clip");
    } else if (verb == "limit") {
      action.verb = Verb::Limit;
    } else {
      statement.Fail("an action is 'goto', 'spawn' or 'limit'");
    }
    _animation.actions.push_back(std::move(action));
  }

  Animation _animation;
  Names _pictures, _clips, _playheads;
  int _copies = 0;  ///< How many layers the last 'draw' or 'play' made; keys go to all of them.
  int _line = 1;
};

}  // namespace

CompileError::CompileError(int line, std::string_view message)
    : std::runtime_error(fmt::format("line {}: {}", line, message)), line(line) {}

CompiledAnimation CompileAnimation(std::string_view source) {
  Compiler compiler;
  // All definitions are expanded before the first statement is compiled, so a mistake in a `use`
  // is reported ahead of one that stands higher up.
  for (const Statement& statement : ReadStatements(source)) compiler.Read(statement);
  return compiler.Finish();
}

}  // namespace vimlo
