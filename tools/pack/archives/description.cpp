/*
 * Parses "key: value" files and gives out checked values. The constructor reads the whole file and
 * keeps each value with its line number. The getters build on one another, from Text through Words
 * and Numbers to Number, and report a bad value through Fail, which looks its line up again. A key
 * with an empty value counts as absent.
 */
#include "pack/archives/description.h"

#include <fmt/ranges.h>

#include <charconv>
#include <iterator>
#include <sstream>

namespace pack {
namespace {

// Carriage returns go too, so files with Windows line ends read the same. For " a b\r" the first
// kept index is 1 and the last is 3, which makes 3 + 1 - 1 = 3 characters, "a b".
std::string Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(" \t\r") + 1 - begin));
}

}  // namespace

Description::Description(fs::path file, std::initializer_list<std::string_view> allowedKeys) : _file(std::move(file)) {
  std::istringstream lines(ReadText(_file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first colon splits the line, so "title: A: B" has the value "A: B".
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) throw SourceError(_file, number, "a line is \"key: value\"");
    const std::string key = Trimmed(line.substr(0, colon));
    if (std::ranges::count(allowedKeys, key) == 0) {
      throw SourceError(_file, number, fmt::format("\"{}\" is none of {}", key, fmt::join(allowedKeys, ", ")));
    }
    if (Has(key)) throw SourceError(_file, number, fmt::format("\"{}\" is given twice", key));
    _entries[key] = {Trimmed(line.substr(colon + 1)), number};
  }
  // Empty values are dropped only now, so that a key given twice is caught even if its first value
  // was empty.
  std::erase_if(_entries, [](const auto& entry) { return entry.second.value.empty(); });
}

const std::string& Description::Text(const std::string& key) const {
  if (!Has(key)) Fail(key, "is missing");
  return _entries.at(key).value;
}

std::vector<std::string> Description::Words(const std::string& key) const {
  std::istringstream words(Text(key));
  return {std::istream_iterator<std::string>(words), {}};
}

std::vector<double> Description::Numbers(const std::string& key, double min, double max) const {
  std::vector<double> numbers;
  for (const std::string& word : Words(key)) {
    double& number = numbers.emplace_back();
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end check refuses "5x". The range is tested in the negative because from_chars accepts
    // "nan", for which both comparisons are false.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= min && number <= max)) {
      Fail(key, fmt::format("takes numbers from {} to {}, not {}", min, max, word));
    }
  }
  return numbers;
}

double Description::Number(const std::string& key, double min, double max) const {
  const std::vector<double> numbers = Numbers(key, min, max);
  if (numbers.size() != 1) Fail(key, "takes one number");
  return numbers.front();
}

int Description::OneOf(const std::string& key, std::span<const Choice> choices) const {
  std::vector<std::string_view> words;
  for (const auto& [word, number] : choices) {
    if (word == Text(key)) return number;
    words.push_back(word);
  }
  Fail(key, fmt::format("is one of {}", fmt::join(words, ", ")));
}

bool Description::Flag(const std::string& key) const {
  constexpr Choice Answers[] = {{"yes", 1}, {"no", 0}};
  // Has comes first because OneOf fails on a missing key.
  return Has(key) && OneOf(key, Answers) == 1;
}

void Description::Fail(const std::string& key, std::string_view message) const {
  // A missing key has no line, so the message then names the file alone.
  throw SourceError(_file, Has(key) ? _entries.at(key).line : 0, fmt::format("\"{}\" {}", key, message));
}

}  // namespace pack
