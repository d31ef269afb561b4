/*
 * Reads a small language of sound instructions and renders each cue it describes to Ogg. Reader
 * turns the text into recipes, giving every step a full set of options, so that later code can
 * look them up without checks. Render then applies a recipe's steps in order to a Draft, which
 * mixes layers and finishes the sound. RenderCues puts the cache between the two, so a recipe with
 * a stored result is parsed but not rendered.
 */
#include "pack/sounds/cue_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "pack/frame/tools.h"
#include "pack/sounds/music.h"
#include "pack/sounds/speech.h"

namespace pack {
namespace {

// The level of a cue that has no "level" step.
constexpr double EffectLevel = -15;

using Options = std::map<std::string, std::string>;

// Empty text gives no parts, and a separator at the very end adds none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

double ToNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, which refuses "3s". from_chars accepts "inf" and "nan", so
  // those are caught separately.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

double ToPositive(const std::string& text) {
  if (ToNumber(text) <= 0) throw std::runtime_error(fmt::format("{} is not above 0", text));
  return ToNumber(text);
}

std::vector<double> ToPositives(const std::string& text, char separator) {
  std::vector<double> numbers;
  for (const std::string& part : Split(text, separator)) numbers.push_back(ToPositive(part));
  return numbers;
}

Glide ToGlide(const std::string& text) {
  if (text.empty()) throw std::runtime_error("a frequency is missing");
  // "330>400>310" becomes a glide through three frequencies.
  return {ToPositives(text, '>')};
}

Wave ToWave(const std::string& name) {
  const std::map<std::string, Wave> waves{
      {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
  if (!waves.contains(name)) throw std::runtime_error(fmt::format("there is no wave \"{}\"", name));
  return waves.at(name);
}

/// One instruction of a source: `verb argument name=value…`.
struct Step {
  int line = 0;
  std::string verb;
  std::string argument;
  Options options;
  Score score;

  // `at` finds every known name, because Parse starts each step from the complete defaults.
  const std::string& Text(const std::string& name) const { return options.at(name); }
  double Number(const std::string& name) const { return ToNumber(Text(name)); }
  double Positive(const std::string& name) const { return ToPositive(Text(name)); }
  // Negative times count as 0.
  double Seconds(const std::string& name) const { return std::max(Number(name), 0.0); }
  Envelope GetEnvelope() const { return {Seconds("attack"), Seconds("hold"), Positive("decay")}; }
};

struct Recipe {
  std::string name;
  int line = 0;
  std::vector<Step> steps;
};

/// Reads a source into recipes, in which every step has a value for every option.
class Reader {
 public:
  explicit Reader(const fs::path& file) : _file(file), _lines(Split(ReadText(file), '\n')) {}

  std::vector<Recipe> Read() {
    while (_next < _lines.size()) {
      const std::string& line = _lines[_next++];
      // Taking a "score" step may move `_next` past the lines of the score, so they are never
      // parsed as instructions.
      for (const std::string& instruction : Split(line.substr(0, line.find('#')), ';')) Take(Parse(instruction));
    }
    return std::move(_recipes);
  }

 private:
  Step Parse(const std::string& instruction) const {
    // `_next` is already past the current line, so it equals that line's number counted from 1.
    Step step{.line = static_cast<int>(_next), .options = _defaults};
    std::istringstream words(instruction);
    words >> step.verb;
    for (std::string word; words >> word;) {
      const auto equals = word.find('=');
      if (equals == std::string::npos && step.argument.empty()) {
        // The first word without "=" is the argument; a second one is an error.
        step.argument = word;
      } else if (equals != std::string::npos && _defaults.contains(word.substr(0, equals))) {
        step.options[word.substr(0, equals)] = word.substr(equals + 1);
      } else {
        throw SourceError(_file, step.line, fmt::format("unknown option \"{}\"", word));
      }
    }
    return step;
  }

  void Take(Step step) {
    if (step.verb.empty()) return;
    if (step.verb == "set") {
      // The step began as a copy of the defaults, so options not named here keep their values. The
      // change holds for all later steps, in later cues too.
      _defaults = step.options;
    } else if (step.verb == "cue") {
      if (step.argument.empty() || std::ranges::count(_recipes, step.argument, &Recipe::name) > 0) {
        throw SourceError(_file, step.line, "a cue needs a name of its own");
      }
      _recipes.push_back({step.argument, step.line});
    } else {
      if (_recipes.empty()) throw SourceError(_file, step.line, "\"cue NAME\" must come first");
      if (step.verb == "score") step.score = ReadScore(step);
      _recipes.back().steps.push_back(std::move(step));
    }
  }

  /// The file that the step names, or else the lines up to "end".
  Score ReadScore(const Step& step) {
    if (!step.argument.empty()) {
      const fs::path file = _file.parent_path() / step.argument;
      if (!fs::exists(file)) throw SourceError(_file, step.line, "no " + file.string());
      return {ReadText(file), file};
    }
    Score score{"X:1\n", _file, step.line};
    while (_next < _lines.size()) {
      std::string line = _lines[_next++];
      // Indentation is dropped, so an indented "end" closes the score as well. A line of spaces
      // becomes empty.
      line.erase(0, line.find_first_not_of(' '));
      if (line == "end") return score;
      score.text += line + '\n';
    }
    throw SourceError(_file, step.line, "the score has no \"end\"");
  }

  fs::path _file;
  std::vector<std::string> _lines;
  std::size_t _next = 0;
  std::vector<Recipe> _recipes;
  // These are also the only option names that Parse accepts, so a new option must be added here.
  Options _defaults{
      {"at", "0"},      {"gain", "0"},    {"repeat", "1"},  {"every", "0.1"},         {"attack", "0.0005"},
      {"hold", "0"},    {"decay", "0.3"}, {"glide", "0.1"}, {"wave", "sine"},         {"overtones", ""},
      {"vibrato", "0"}, {"rate", "6"},    {"q", "1"},       {"pitch", "330>400>310"}, {"pace", "7"},
      {"throat", "1.3"}};
};

Sound MakeLayer(const Step& step) {
  if (step.verb == "tone") {
    return Synthesise({ToGlide(step.argument), step.Positive("glide"), step.GetEnvelope(), ToWave(step.Text("wave")),
                       ToPositives(step.Text("overtones"), ','), step.Number("vibrato"), step.Number("rate")});
  }
  if (step.verb == "noise") return SynthesiseNoise(ToGlide(step.argument), step.Positive("q"), step.GetEnvelope());
  if (step.verb == "call") {
    return Speak({step.argument, ToGlide(step.Text("pitch")), step.Positive("pace"), step.Positive("throat")});
  }
  if (step.verb == "score") return Perform(step.score);
  throw std::runtime_error(fmt::format("unknown instruction \"{}\"", step.verb));
}

/// A cue while its steps are carried out.
struct Draft {
  // Drive and reverb change what has been mixed so far, so a layer added after them is left
  // untouched by them. Level and loop only take effect in Finish, wherever they stand, and the
  // last of each counts.
  Sound sound;
  double level = EffectLevel;
  double loopSeconds = 0;

  void Apply(const Step& step) {
    if (step.verb == "level") {
      level = ToNumber(step.argument);
    } else if (step.verb == "loop") {
      loopSeconds = ToPositive(step.argument);
    } else if (step.verb == "drive") {
      Saturate(sound, ToPositive(step.argument));
    } else if (step.verb == "reverb") {
      AddReverb(sound, ToPositive(step.argument));
    } else {
      AddLayer(step);
    }
  }

  void AddLayer(const Step& step) {
    Sound layer = MakeLayer(step);
    // A silent layer would make the next line divide by zero.
    if (layer.Peak() == 0) throw std::runtime_error("this makes no sound");
    // Brings each layer to the same peak before its gain, so that gains compare layers however
    // loud they were made.
    layer.Amplify(FromDecibels(step.Number("gain")) / layer.Peak());
    // With at=1, every=0.1 and repeat=3, copies start at 1, 1.1 and 1.2 seconds. A fraction rounds
    // up: 2.5 gives three copies.
    for (int i = 0; i < step.Positive("repeat"); ++i) {
      sound.Mix(layer, ToFrames(step.Seconds("at") + i * step.Seconds("every")));
    }
  }

  Bytes Finish() {
    if (loopSeconds > 0) sound.Wrap(ToFrames(loopSeconds));
    // Levelling follows the wrap, so it works on the sound in its looped form.
    sound.Level(level);
    if (loopSeconds == 0) sound.TrimTail();
    return EncodeOgg(sound);
  }
};

std::string CacheKey(const Recipe& recipe) {
  // The key knows nothing of the code but this revision, which must change whenever the same steps
  // should sound different. Names and line numbers are left out, so renaming or moving a cue still
  // finds the stored sound.
  std::string key = fmt::format("cue {}", SoundRevision);
  for (const Step& step : recipe.steps) {
    key += fmt::format("\n{} {} {}", step.verb, step.argument, step.score.text);
    for (const auto& [name, value] : step.options) key += fmt::format(" {}={}", name, value);
  }
  return key;
}

Bytes Render(const fs::path& file, const Recipe& recipe) {
  int line = 0;
  try {
    Draft draft;
    for (const Step& step : recipe.steps) {
      // Remembered for the handler below, since errors from number parsing or synthesis don't know
      // their line.
      line = step.line;
      draft.Apply(step);
    }
    // From here on, an error concerns the cue as a whole.
    line = recipe.line;
    return draft.Finish();
  } catch (const SourceError&) {
    // It already has its place in a source, which wrapping it again would replace.
    throw;
  } catch (const std::runtime_error& error) {
    throw SourceError(file, line, error.what());
  }
}

}  // namespace

std::vector<Cue> RenderCues(const fs::path& source) {
  std::vector<Cue> cues;
  for (const Recipe& recipe : Reader(source).Read()) {
    const bool loop = std::ranges::count(recipe.steps, "loop", &Step::verb) > 0;
    // The cache stores only the Ogg data, so the loop flag is worked out from the steps on every
    // run.
    cues.push_back({recipe.name, Cached(CacheKey(recipe), [&] { return Render(source, recipe); }), loop});
  }
  return cues;
}

}  // namespace pack
