// The lines of a script. A new command is one more row in `Commands`.

#include <charconv>
#include <fstream>

#include "drive/driver.h"
#include "engine/graphics/renderer.h"
#include "platform/services/advert_service.h"
#include "server/local_server.h"

namespace drive {
namespace {

using engine::Vec2;

// For a text of blanks alone, the min turns npos into the whole length, and then npos + 1 wraps to
// 0, so the result is empty. The carriage return goes too, for scripts with Windows line ends.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// A "#" inside a word, as in an address, is no comment.
std::string_view WithoutComment(std::string_view line) {
  // When neither mark is found, both finds give npos and the line stays whole. "tap A#1" is kept,
  // while "tap A #1" becomes "tap A".
  return Trim(line.starts_with('#') ? "" : line.substr(0, std::min(line.find(" #"), line.find("\t#"))));
}

template <class T>
std::optional<T> ToNumber(std::string_view word) {
  // from_chars takes no leading plus. The word must be a number to its last character and fit the
  // type, so "12px" and an overflow both give nothing.
  if (word.starts_with('+')) word.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

/// Thrown when a line does not fit its command; the command's usage is shown in its place.
struct Misuse {};

/// What follows a command's name, taken from the front, and the answer that it gives.
class Line {
 public:
  // Keeps only a view, so the text must outlive the Line.
  explicit Line(std::string_view rest) : _rest(Trim(rest)) {}

  bool IsEmpty() const { return _rest.empty(); }

  std::string Word() { return Take(_rest.find_first_of(" \t")); }
  /// All that is left, blanks included.
  std::string Rest() { return Take(_rest.size()); }

  template <class T = int>
  T Number() {
    const auto number = ToNumber<T>(Word());
    return number ? *number : throw Misuse();
  }

  // The braces fix the order of evaluation, so x is taken before y.
  Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

  // Looks ahead without taking anything. Exactly two whole numbers count as a point, so "12 Stars"
  // and "1 2 3" are labels.
  bool IsPoint() const {
    const std::size_t gap = std::min(_rest.find(' '), _rest.size());
    return ToNumber<int>(_rest.substr(0, gap)) && ToNumber<int>(Trim(_rest.substr(gap)));
  }

  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto choice = std::ranges::find(choices, Word(), &std::pair<std::string_view, T>::first);
    return choice != choices.end() ? choice->second : throw Misuse();
  }

  std::string answer = "ok";

 private:
  // Whatever is taken from the line goes through here, so a missing argument becomes a Misuse. The
  // length is npos when a word is the last one, which is why the rest is cut by the size of what
  // was taken and not by the length.
  std::string Take(std::size_t length) {
    if (_rest.empty()) throw Misuse();
    std::string taken(_rest.substr(0, length));
    _rest = Trim(_rest.substr(taken.size()));
    return taken;
  }

  std::string_view _rest;
};

void Tap(Driver& driver, Line& line) { line.IsPoint() ? driver.TapAt(line.Point()) : driver.Tap(line.Rest()); }

void Drag(Driver& driver, Line& line) {
  // Taken on a line of its own, because the order in which call arguments are evaluated is not
  // fixed.
  const Vec2 from = line.Point();
  driver.Drag(from, line.Point());
}

void DrumFor(Driver& driver, Line& line) {
  // The number is read once, when the lambda is made, so the end stays fixed while the drumming
  // goes on.
  driver.DrumUntil([end = engine::Time::Now() + line.Number()] { return engine::Time::Now() >= end; });
}

/// For an offer that comes by chance.
void TapIf(Driver& driver, Line& line) {
  constexpr double SecondsToAppear = 2;
  const std::string label = line.Rest();
  // Waits the full two seconds even if the offer is up already. Without an offer the command still
  // succeeds.
  driver.Seconds(SecondsToAppear);
  if (driver.CanTap(label)) driver.Tap(label);
}

void TapBoth(Driver& driver, Line& line) {
  const Vec2 first = line.Point();
  driver.TapBoth(first, line.Point());
}

void DrumRoughly(Driver& driver, Line& line) {
  const int seconds = line.Number();
  driver.DrumRoughly(seconds, static_cast<float>(line.Number()));
}

void WaitScene(Driver& driver, Line& line) {
  const std::string name = line.Word();
  for (int scene = 0; scene < static_cast<int>(SceneCategory::SceneEnd); ++scene) {
    if (ToString(SceneCategory(scene)) == name) return driver.WaitScene(SceneCategory(scene));
  }
  // This is a Failure and not a Misuse, so the message shows the wrong name and the screen rather
  // than the usage.
  driver.Fail(fmt::format("there is no scene \"{}\"", name));
}

void SetAdvert(Driver&, Line& line) {
  using enum platform::AdvertOutcome;
  engine::App::Get<platform::AdvertService>().nextOutcome = line.Choice<platform::AdvertOutcome>(
      {{"finish", Finished}, {"skip", Skipped}, {"fail", FailsToShow}, {"hang", NeverOpens}, {"ask", PlayerDecides}});
}

void InjectFault(Driver& driver, Line& line) {
  server::Fault fault;
  if (const std::string target = line.Word(); target != "*") fault.target = target;
  do {
    // At least one effect is needed, since Word throws when nothing is left. For example, "server
    // fault * status 503 times 2" sets the status to 503 and the count to 2. A body takes all that
    // remains, so it must come last.
    const std::string effect = line.Word();
    // clang-format off
    if      (effect == "code")   fault.code = line.Number();
    else if (effect == "status") fault.status = line.Number();
    else if (effect == "delay")  fault.delay = std::chrono::milliseconds(line.Number());
    else if (effect == "cut")    fault.cut = true;
    else if (effect == "times")  fault.count = line.Number();
    else if (effect == "body")   fault.body = line.Rest();
    else throw Misuse();
    // clang-format on
  } while (!line.IsEmpty());
  // Reached only when every effect was understood, so a misspelt one injects nothing.
  driver.Server().Inject(std::move(fault));
}

void SetServerClock(Driver& driver, Line& line) {
  const std::string time = line.Word();
  // The word has been taken already, so a second Line parses it. "+60" and "-60" move the clock by
  // 60 seconds forward or back, while a number without a sign sets it.
  const auto seconds = Line(time).Number<std::int64_t>();
  const bool isRelative = time.starts_with('+') || time.starts_with('-');
  isRelative ? driver.Server().MoveClock(std::chrono::seconds(seconds)) : driver.Server().SetClock(seconds);
}

void SetUpdateFlag(Driver& driver, Line& line) {
  using enum server::UpdateFlag;
  driver.Server().SetUpdateFlag(
      line.Choice<server::UpdateFlag>({{"none", None}, {"offered", Offered}, {"required", Required}}));
}

std::string NewestPlayer(const Driver& driver) {
  const std::vector<std::string> players = driver.Server().PlayerNumbers();
  // Fail does not return, so back() never sees an empty list.
  if (players.empty()) driver.Fail("the server has no account yet");
  return players.back();
}

void SetEventPoints(Driver& driver, Line& line) {
  const std::string event = line.Word();
  driver.Server().SetEventPoints(NewestPlayer(driver), event, line.Number());
}

// One row of the table. The name may be two words, and the arguments serve only the usage message.
// The function is a plain pointer, so a lambda in the table cannot capture anything.
struct Command {
  std::string_view name;
  std::string_view arguments;
  void (*run)(Driver&, Line&);
};

// clang-format off
constexpr Command Commands[] = {
    {"look",       "",            [](Driver& d, Line& l) { l.answer = d.Look(); }},
    {"tap",        "LABEL | X Y", Tap},
    {"tap-both",   "X1 Y1 X2 Y2", TapBoth},
    {"drag",       "X1 Y1 X2 Y2", Drag},
    {"key",        "NAME",        [](Driver& d, Line& l) { d.Key(l.Rest()); }},
    {"type",       "TEXT",        [](Driver& d, Line& l) { d.Type(l.Rest()); }},
    {"drum",       "[OFFSET_MS]", [](Driver& d, Line& l) { d.Drum(l.IsEmpty() ? 0 : static_cast<float>(l.Number())); }},
    {"drum-for",   "SECONDS",     DrumFor},
    {"drum-roughly", "SECONDS OFFSET_MS", DrumRoughly},
    {"tap-if",     "LABEL",       TapIf},
    {"wait-scene", "NAME",        WaitScene},
    {"wait-text",  "TEXT",        [](Driver& d, Line& l) { d.WaitText(l.Rest()); }},
    {"wait-gone",  "TEXT",        [](Driver& d, Line& l) { d.WaitTextGone(l.Rest()); }},
    {"wait-error", "",            [](Driver& d, Line& l) { l.answer = d.WaitError(); }},
    {"frames",     "N",           [](Driver& d, Line& l) { d.Frames(l.Number()); }},
    {"slow-frames", "N",          [](Driver& d, Line& l) { d.SlowFrames(l.Number()); }},
    {"draw",       "",            [](Driver&, Line&)     { engine::Renderer::Screenshot(); }},
    {"screenshot", "FILE",        [](Driver& d, Line& l) { d.Screenshot(l.Rest()); }},
    {"restart",    "",            [](Driver& d, Line&)   { d.Restart(); }},
    {"background", "",            [](Driver& d, Line&)   { d.Background(); }},
    {"foreground", "",            [](Driver& d, Line&)   { d.Foreground(); }},
    {"network",    "on|off",      [](Driver& d, Line& l) { d.SetNetwork(l.Choice<bool>({{"on", true}, {"off", false}})); }},
    {"requests",   "",            [](Driver& d, Line& l) { l.answer = fmt::format("[{}]", fmt::join(d.Requests(), ", ")); }},
    {"monkey",     "N",           [](Driver& d, Line& l) { l.answer = d.Monkey(l.Number()).Summary(); }},
    {"run",        "SCRIPT",      [](Driver& d, Line& l) { d.RunScript(l.Rest()); }},
    {"advert",     "finish|skip|fail|hang|ask", SetAdvert},

    {"server fault",  "TARGET|* [code N] [status N] [delay MS] [cut] [times N] [body TEXT]", InjectFault},
    {"server clear",  "",                      [](Driver& d, Line&) { d.Server().ClearFaults(); }},
    {"server clock",  "+SECONDS|-SECONDS|UNIX_TIME", SetServerClock},
    {"server update", "none|offered|required", SetUpdateFlag},
    {"server points", "EVENT N",               SetEventPoints},
    {"server prize",  "ID",                    [](Driver& d, Line& l) { d.Server().GrantPrize(NewestPlayer(d), l.Number()); }},
    {"server forget-keywords", "",             [](Driver& d, Line&) { d.Server().ForgetKeywords(); }},
    {"server delete-account",  "",             [](Driver& d, Line&) { d.Server().DeleteAccount(NewestPlayer(d)); }},
};
// clang-format on

const Command& FindCommand(std::string_view text) {
  std::vector<std::string_view> names;
  for (const Command& command : Commands) {
    // A name matches only where the text ends with it or a space follows, so "tap" does not claim
    // "tap-both 1 2 3 4", and "server fault" is found as one name.
    const std::size_t length = command.name.size();
    if (text.starts_with(command.name) && (text.size() == length || text[length] == ' ')) return command;
    names.push_back(command.name);
  }
  throw Failure(fmt::format("no such command; there are: {}", fmt::join(names, ", ")));
}

}  // namespace

// Strips the comment, finds the command, hands it the remaining words as a Line and returns the
// answer left there. A Misuse becomes a Failure with the usage; other exceptions pass through
// unchanged.
std::string Driver::Run(std::string_view line) {
  const std::string_view text = WithoutComment(line);
  if (text.empty()) return {};
  const Command& command = FindCommand(text);
  Line arguments(text.substr(command.name.size()));
  try {
    command.run(*this, arguments);
    // Words left over are a misuse too, but they are noticed after the command has run, so its
    // effect stays.
    if (!arguments.IsEmpty()) throw Misuse();
  } catch (const Misuse&) {
    throw Failure(fmt::format("usage: {} {}", command.name, command.arguments));
  }
  return arguments.answer;
}

// Stops at the first line that fails. When one script runs another, the messages nest, each with
// its own line number and text.
void Driver::RunScript(std::istream& script, std::ostream* answers) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      const std::string answer = Run(line);
      if (answers && !answer.empty()) *answers << answer << std::endl;
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {} ({}): {}", number, WithoutComment(line), error.what()));
    }
  }
  // Reports an error that the last line raised and that no later frame is there to notice.
  FailOnError();
}

void Driver::RunScript(const std::filesystem::path& file) {
  // An absolute path replaces the whole base, as the slash operator of std::filesystem does.
  std::ifstream script(engine::ProjectRoot() / "tools" / "drive" / "scripts" / file);
  if (!script) throw Failure(fmt::format("cannot read the script {}", file.string()));
  // No stream is passed on, so the answers of a script started this way are dropped, and the run
  // command itself answers "ok".
  RunScript(script);
}

}  // namespace drive
