// kelmo-fuzz TARGET CORPUS [libFuzzer's flags] fuzzes; with files in place of the folder it repeats those inputs.
// Without arguments it lists the targets.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "pack/frame/files.h"
#include "tests/fuzz/targets/target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// libFuzzer's entry points take no context.
const fuzz::TargetKind* kind = nullptr;
// Set once at start-up, before the first input arrives, and deleted at exit.
fuzz::Target* target = nullptr;

constexpr std::string_view EdgeValues[] = {
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "-1",
    "99",
    "32768",
    "65536",
    "2147483647",
    "-2147483648",
    "2147483648",
    "1e300",
    "253402300799",
    "9223372036854000000",
    "-9223372036854000000",
    "null",
    "true",
    "[]",
    "{}",
    "[{}]",
    "[null]",
    R"("")",
    R"("x")",
    R"("../x")",
    R"("\u0000")",
    R"("00010101000000")",
    R"("99991231235959")",
    R"("20240230000000")",
};

/// Replaces one plain value of a JSON text or a form. Changing bytes blindly seldom leaves the rest readable.
void ReplaceValue(std::string& text, std::minstd_rand& random) {
  // The added 1 keeps the divisor above zero for an empty text. The search runs forward only, so a
  // start behind the last mark changes nothing.
  const std::size_t mark = text.find_first_of(":=[", random() % (text.size() + 1));
  if (mark == std::string::npos) return;
  const std::size_t start = mark + 1;
  // The last value of a form has no delimiter after it, so the end of the text closes it. In
  // x=1&y=2, a mark at the first = replaces just the 1.
  const std::size_t end = std::min(text.find_first_of(",&[]{}\n", start), text.size());
  text.replace(start, end - start, EdgeValues[random() % std::size(EdgeValues)]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  const auto kinds = fuzz::Targets();
  const auto named = std::ranges::find(kinds, *count > 2 ? (*arguments)[1] : "", &fuzz::TargetKind::name);
  if (named == kinds.end()) {
    for (const fuzz::TargetKind& each : kinds) fmt::print("{}\n", each.name);
    // Asking for the list by giving no arguments is a success, but a wrong or incomplete command
    // is not.
    std::exit(*count == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  kind = &*named;
  target = kind->make().release();
  std::atexit([] { delete target; });

  // Only a folder receives the seeds. They have fixed names, so a later run writes them again
  // instead of adding more.
  if (const std::filesystem::path corpus = (*arguments)[2]; is_directory(corpus)) {
    int number = 0;
    for (const std::string& seed : target->Seeds()) pack::WriteFile(corpus / fmt::format("seed-{}", ++number), seed);
  }
  (*arguments)[1] = (*arguments)[0];
  // The program name now sits in the target's place, so libFuzzer sees three arguments as two: the
  // program and the corpus.
  ++*arguments;
  --*count;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Run({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  // About a third of the mutations stay with libFuzzer even for inputs with fields, so that broken
  // syntax is tried too.
  if (!kind->hasFields || random() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text(data, data + size);
  ReplaceValue(text, random);
  // The new value may be longer than the old one, so the copy is cut at maxSize and the length
  // actually written is returned.
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}
