/*
 * Turns chart source text into encoded charts, one for each course found. The text is cut into
 * numbered lines without comments, which an Outline sorts into a shared opening, named phrases and
 * courses. A fresh CourseWriter then replays the opening and one course, moving a pen through time
 * and adding notes, passages and forks to a Chart as it goes. Words and lines are views into the
 * source, so the source must outlive them all. The first mistake throws CompileError, and no chart
 * is returned.
 */
#include "kelmocore/chart_compiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "kelmocore/chart.h"

namespace kelmocore {
namespace {

using Words = std::vector<std::string_view>;

constexpr std::array<std::string_view, 5> CourseNames{"easy", "normal", "hard", "mania", "max"};
constexpr std::array<std::string_view, RouteCount> RouteNames{"low", "middle", "high"};
constexpr std::array<std::pair<char, NoteType>, 8> Symbols{{
    {'d', NoteType::Don},
    {'k', NoteType::Katsu},
    {'D', NoteType::BigDon},
    {'K', NoteType::BigKatsu},
    {'r', NoteType::Repeated},
    {'R', NoteType::BigRepeated},
    {'b', NoteType::Balloon},
    {'B', NoteType::Kusudama},
}};

constexpr double BeatsPerLane = 4;
constexpr double LeadInMs = 1000;
constexpr double MaxLengthMs = 3'000'000;
// The automatic drummer strikes once a frame, and a balloon every other frame after a short wind-up.
constexpr double MinGapMs = 20;
constexpr double BalloonHitMs = 34;
constexpr double BalloonWindUpMs = 100;

struct Line {
  int number;
  std::string_view text;
};

/// The pieces between separators, without empty ones.
Words Split(std::string_view text, std::string_view separators = " \t\r") {
  Words words;
  for (std::size_t at = 0; (at = text.find_first_not_of(separators, at)) != text.npos; at += words.back().size()) {
    words.push_back(text.substr(at, text.find_first_of(separators, at) - at));
  }
  return words;
}

/// The lines that say something, without their comments.
std::vector<Line> ReadLines(std::string_view source) {
  std::vector<Line> lines;
  // Blank and comment lines are counted but not kept, so that errors name the true line. A kept
  // line has at least one word, which lets Obey and Outline read words[0] unchecked.
  for (int number = 1; !source.empty(); ++number) {
    const std::string_view whole = source.substr(0, source.find('\n'));
    const std::string_view text = whole.substr(0, whole.find('#'));
    if (!Split(text).empty()) lines.push_back({number, text});
    source.remove_prefix(std::min(source.size(), whole.size() + 1));
  }
  return lines;
}

using Phrases = std::map<std::string_view, std::vector<Line>>;

/// Lays the lines of one course out in time.
class CourseWriter {
 public:
  explicit CourseWriter(const Phrases& phrases) : _phrases(phrases) {}

  void Write(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      _line = line.number;
      if (Obey(Split(line.text))) continue;
      for (const std::string_view item : Split(line.text, "|")) {
        _line = line.number;
        WriteItem(item);
      }
    }
  }

  // Call it once, as the chart is moved out. The last hold is checked before the sort, since it
  // finds its note by index.
  Chart Finish() {
    Require(!_fork, "this fork has no 'join'");
    Require(!_chart.passages.empty(), "this course has no bars");
    EndHold();
    // Routes are written one after another from the same start, so times jump back in the list
    // until this sort interleaves them.
    std::ranges::sort(_chart.notes, {}, [](const Note& note) { return std::tuple(note.time, note.route, note.type); });
    _chart.length = static_cast<float>(_pen.time);
    return std::move(_chart);
  }

 private:
  /// Where the next bar goes and how it is played.
  struct Pen {
    double time = 0;
    double tempo = 0;
    double beats = 4;
    double scroll = 1;
    bool isGogo = false;
    bool hasBarLines = true;
    double lastNoteEnd = 0;
  };

  /// A fork whose routes are being written. The low route sets the end and the passages for the others.
  struct OpenFork {
    Pen start;
    std::vector<Passage> startPassages;
    int route = -1;
    Pen end;
    std::vector<Passage> endPassages;
  };

  /// A roll or balloon that '=' can still lengthen.
  struct Hold {
    // An index, as bar lines added while the hold is open may move the vector's storage.
    std::size_t note;
    int line;
  };

  void Require(bool condition, std::string_view message) const {
    if (!condition) throw CompileError(_line, std::string(message));
  }

  template <class T>
  T Number(std::string_view word, T low, T high) const {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so '12x' fails, and so does '1.5' where T is int. A NaN
    // fails the comparisons.
    Require(error == std::errc() && end == word.data() + word.size() && value >= low && value <= high,
            fmt::format("expected a number from {} to {}, not '{}'", low, high, word));
    return value;
  }

  bool Switch(std::string_view word) const {
    Require(word == "on" || word == "off", "expected 'on' or 'off'");
    return word == "on";
  }

  /// Carries out a command; false if the words are not one.
  bool Obey(const Words& words) {
    const auto is = [&](std::string_view command, std::size_t arguments) {
      if (words[0] != command) return false;
      // A command with the wrong number of values is an error here and is not tried as notes.
      Require(words.size() == arguments + 1, fmt::format("'{}' takes {} value(s)", command, arguments));
      return true;
    };
    if (is("tempo", 1)) {
      _pen.tempo = Number(words[1], 20.0, 1000.0);
    } else if (is("metre", 1)) {
      const Words parts = Split(words[1], "/");
      Require(parts.size() == 2, "a metre looks like 3/4");
      // 3/4 gives 3 beats and 6/8 also gives 3, as a beat is a quarter note.
      _pen.beats = 4.0 * Number(parts[0], 1, 64) / Number(parts[1], 1, 64);
    } else if (is("scroll", 1)) {
      _pen.scroll = Number(words[1], 0.1, 10.0);
    } else if (is("gogo", 1)) {
      _pen.isGogo = Switch(words[1]);
    } else if (is("barlines", 1)) {
      _pen.hasBarLines = Switch(words[1]);
    } else if (is("wait", 1)) {
      _pen.time += Number(words[1], 0.0, 60'000.0);
    } else if (is("rest", 1)) {
      for (int bars = Number(words[1], 1, 999); bars > 0; --bars) WriteBar({"."});
    } else if (is("fork", 2)) {
      BeginFork(Number(words[1], 0, 100), Number(words[2], 0, 100));
    } else if (is("route", 1)) {
      BeginRoute(words[1]);
    } else if (is("join", 0)) {
      Join();
    } else {
      return false;
    }
    return true;
  }

  /// A bar or a phrase, perhaps with a repeat count.
  void WriteItem(std::string_view item) {
    const std::size_t star = item.find('*');
    const Words words = Split(item.substr(0, star));
    int times = 1;
    if (star != item.npos) {
      const Words count = Split(item.substr(star + 1));
      Require(!words.empty() && count.size() == 1, "a repeat looks like 'd k d k *4'");
      times = Number(count[0], 1, 9999);
    }
    for (; times > 0 && !words.empty(); --times) {
      words[0].starts_with('@') ? WritePhrase(words) : WriteBar(words);
    }
  }

  void WritePhrase(const Words& words) {
    Require(words.size() == 1, "put '|' between a phrase and what follows it");
    const auto phrase = _phrases.find(words[0].substr(1));
    Require(phrase != _phrases.end(), fmt::format("unknown phrase '{}'", words[0]));
    // Write and WritePhrase call each other, so the depth is what stops a phrase that leads back
    // to itself. Changes a phrase makes to the pen, such as its tempo, stay in force after it.
    Require(++_depth <= 16, "a phrase plays itself");
    Write(phrase->second);
    --_depth;
  }

  double BeatMs() const {
    Require(_pen.tempo > 0, "set a tempo first");
    return 60'000 / _pen.tempo;
  }

  // Groups share the bar equally, and cells share their group equally. At tempo 120 and 4/4 a bar
  // lasts 2000 ms, so 'dk d' puts notes 0, 500 and 1000 ms into it.
  void WriteBar(const Words& groups) {
    // Between 'fork' and 'route low' the route is -1, which no note may carry.
    Require(!_fork || _fork->route >= 0, "a fork begins with 'route low'");
    const double length = _pen.beats * BeatMs();
    MarkPassage();
    if (_pen.hasBarLines) Add(NoteType::Border, _pen.time);
    const double groupLength = length / static_cast<double>(groups.size());
    for (std::size_t group = 0; group < groups.size(); ++group) {
      WriteGroup(groups[group], _pen.time + groupLength * static_cast<double>(group), groupLength);
    }
    _pen.time += length;
    Require(_pen.time < MaxLengthMs, "the chart is too long");
  }

  // Tempo and go-go changes reach the chart at the next bar, and only if they differ from the last
  // passage. Scroll is absent here, as each note carries its own speed.
  void MarkPassage() {
    const Passage now{static_cast<float>(_pen.time), static_cast<float>(_pen.tempo), _pen.isGogo};
    auto& passages = _chart.passages;
    if (passages.empty() || passages.back().tempo != now.tempo || passages.back().isGogo != now.isGogo) {
      passages.push_back(now);
    }
  }

  void WriteGroup(std::string_view group, double time, double length) {
    Words cells;
    for (std::size_t at = 0; at < group.size(); at += cells.back().size()) {
      // A cell is one character and the digits after it, so 'b12=' gives 'b12' and '='. The search
      // starts at at + 1, so a stray leading digit still forms a cell, which WriteCell rejects.
      cells.push_back(group.substr(at, group.find_first_not_of("0123456789", at + 1) - at));
    }
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      WriteCell(cells[cell], time + length * static_cast<double>(cell) / static_cast<double>(cells.size()));
    }
  }

  void WriteCell(std::string_view cell, double time) {
    if (cell == "=") {
      Require(_hold.has_value(), "'=' follows no roll or balloon");
      Note& note = _chart.notes[_hold->note];
      // Measured from the head each time, not added up: a roll at 2000 ms with '=' at 2250 and
      // 2500 ms lasts 250, then 500 ms.
      note.duration = static_cast<float>(time) - note.time;
      _pen.lastNoteEnd = time;
      return;
    }
    EndHold();
    if (cell == ".") return;

    const auto symbol = std::ranges::find(Symbols, cell[0], &std::pair<char, NoteType>::first);
    Require(symbol != Symbols.end() && (cell.size() == 1 || IsBalloon(symbol->second)),
            fmt::format("'{}' is neither a note nor the start of a command", cell));
    Require(time >= LeadInMs, "leave a second before the first note");
    // The gap is counted from the end of a roll or balloon, not from its head.
    Require(time - _pen.lastNoteEnd >= MinGapMs, "notes are less than 20 ms apart");
    Note& note = Add(symbol->second, time);
    _pen.lastNoteEnd = time;
    if (IsBalloon(note.type)) note.norma = Number(cell.substr(1), 1, 999);
    if (IsLong(note.type)) _hold = Hold{_chart.notes.size() - 1, _line};
  }

  // The fork index is the last in the list, as BeginFork has pushed the fork before any of its
  // notes. Outside a fork the route is 0.
  Note& Add(NoteType type, double time) {
    return _chart.notes.emplace_back(Note{
        .type = type,
        .time = static_cast<float>(time),
        .speed = static_cast<float>(_pen.scroll / (BeatsPerLane * BeatMs())),
        .fork = _fork ? static_cast<int>(_chart.forks.size()) - 1 : NoFork,
        .route = _fork ? _fork->route : 0,
    });
  }

  // Checks the hold once nothing can lengthen it, and blames the line where it began. A balloon of
  // 10 hits needs 10 * 34 + 100 = 440 ms.
  void EndHold() {
    if (!_hold) return;
    const Note& note = _chart.notes[_hold->note];
    if (note.duration <= 0) throw CompileError(_hold->line, "a roll or balloon needs '=' after it");
    if (IsBalloon(note.type) && note.norma * BalloonHitMs + BalloonWindUpMs > note.duration) {
      throw CompileError(_hold->line, fmt::format("{:.0f} ms is too short for {} hits", note.duration, note.norma));
    }
    _hold.reset();
  }

  void BeginFork(int middle, int high) {
    Require(!_fork, "the fork before has no 'join'");
    Require(middle <= high, "the high route needs at least the accuracy of the middle one");
    EndHold();
    // The route is settled just before its first note can scroll into view.
    const double notice = std::max(BeatsPerLane * BeatMs() / _pen.scroll, 2.0 * MinForkNoticeMs);
    // At tempo 120 and scroll 1 the notice is 2000 ms; at scroll 10 it would be 200, so the floor
    // of 300 applies.
    auto time = static_cast<float>(_pen.time - notice);
    if (!_chart.forks.empty()) time = std::max(time, _chart.forks.back().time);
    _chart.forks.push_back({time, middle, high});
    _fork = OpenFork{.start = _pen, .startPassages = _chart.passages};
  }

  void BeginRoute(std::string_view name) {
    Require(_fork && _fork->route + 1 < RouteCount && name == RouteNames[_fork->route + 1],
            "a fork holds 'route low', 'route middle' and 'route high', in this order");
    // The route before is checked while the pen still stands at its end; only then do the pen and
    // passages go back to the start of the fork. Notes already written stay in the chart.
    if (_fork->route >= 0) EndRoute();
    ++_fork->route;
    _pen = _fork->start;
    _chart.passages = _fork->startPassages;
  }

  void EndRoute() {
    EndHold();
    if (_fork->route == 0) {
      _fork->end = _pen;
      _fork->endPassages = _chart.passages;
    }
    // A small tolerance absorbs rounding when routes divide the same length into different bars,
    // while the passages must match exactly.
    Require(std::abs(_pen.time - _fork->end.time) < 0.01, "the routes differ in length");
    Require(_chart.passages == _fork->endPassages, "the routes differ in tempo or go-go");
    // The first note after the join must keep its gap from the latest note of whichever route is
    // played.
    _fork->end.lastNoteEnd = std::max(_fork->end.lastNoteEnd, _pen.lastNoteEnd);
  }

  void Join() {
    Require(_fork && _fork->route == RouteCount - 1, "'join' follows the three routes of a fork");
    EndRoute();
    // Metre, scroll and bar lines go on as the low route left them.
    _pen = _fork->end;
    _fork.reset();
  }

  const Phrases& _phrases;
  Chart _chart;
  Pen _pen;
  std::optional<OpenFork> _fork;
  std::optional<Hold> _hold;
  int _line = 1;
  int _depth = 0;
};

/// A source file sorted into the lines that open every course, the phrases, and the courses.
struct Outline {
  std::vector<Line> opening;
  // Phrases are all gathered before any course is written, so one may be played above its
  // definition and in other courses.
  Phrases phrases;
  std::vector<std::vector<Line>> courses;

  explicit Outline(const std::vector<Line>& lines) {
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      const Words words = Split(line->text);
      if (words[0] == "course") {
        if (words.size() != 2 || courses.size() == CourseNames.size() || words[1] != CourseNames[courses.size()]) {
          throw CompileError(line->number, "the courses are easy, normal, hard, mania and max, in this order");
        }
        courses.emplace_back();
      } else if (words[0] == "phrase") {
        // The returned line is the phrase's last, so the loop's step lands behind it.
        line = ReadPhrase(words, line, lines.end());
      } else {
        (courses.empty() ? opening : courses.back()).push_back(*line);
      }
    }
    if (courses.empty()) throw CompileError(1, "there is no 'course easy'");
  }

 private:
  using Iterator = std::vector<Line>::const_iterator;

  /// Returns the phrase's last line.
  Iterator ReadPhrase(const Words& words, Iterator first, Iterator limit) {
    if (words.size() < 2) throw CompileError(first->number, "a phrase needs a name");
    const auto [phrase, isNew] = phrases.try_emplace(words[1]);
    if (!isNew) throw CompileError(first->number, fmt::format("there is already a phrase '{}'", words[1]));
    if (words.size() > 2) {
      // Short form: 'phrase fill d k' has the body 'd k'. The pointer difference works because the
      // words are views into this line's text.
      phrase->second = {{first->number, first->text.substr(words[2].data() - first->text.data())}};
      return first;
    }
    const auto last = std::find_if(first, limit, [](const Line& line) { return Split(line.text)[0] == "end"; });
    if (last == limit) throw CompileError(first->number, "this phrase has no 'end'");
    phrase->second.assign(first + 1, last);
    return last;
  }
};

}  // namespace

std::vector<std::vector<std::uint8_t>> CompileCharts(std::string_view source) {
  const Outline outline(ReadLines(source));
  std::vector<std::vector<std::uint8_t>> charts;
  // A new writer for each course keeps tempo, time and open forks from leaking over; the opening
  // is replayed to give each the same start.
  for (const std::vector<Line>& course : outline.courses) {
    CourseWriter writer(outline.phrases);
    writer.Write(outline.opening);
    writer.Write(course);
    charts.push_back(writer.Finish().Encode());
  }
  return charts;
}

}  // namespace kelmocore
