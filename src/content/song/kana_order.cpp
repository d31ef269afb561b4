/*
 * Turns a song's reading into three parallel strings with one entry per character: base sound,
 * voicing and form. Classify finds each entry, for kana from the Hiragana table that is built at
 * compile time, and needs the previous entry to resolve a long mark.
 */
#include "content/song/kana_order.h"

#include <array>

#include "engine/core/utf8.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {
namespace {

constexpr char32_t FirstHiragana = U'ぁ';
constexpr char32_t LastHiragana = U'ゖ';
constexpr char32_t KatakanaShift = U'ァ' - U'ぁ';

enum Form : char { LongMark, Small, Full };

struct Kana {
  char32_t sound = 0;
  char32_t vowel = 0;
  char voicing = 0;
  Form form = Full;
};

constexpr auto Hiragana = [] {
  std::array<Kana, LastHiragana - FirstHiragana + 1> table;
  for (const std::u32string_view row : {U"あかさたなはまやらわ", U"いきしちにひみりゐ", U"うくすつぬふむゆる",
                                        U"えけせてねへめれゑ", U"おこそとのほもよろを", U"ん"}) {
    for (const char32_t kana : row) table[kana - FirstHiragana] = {kana, row.front()};
  }
  // Copies the vowel from the plain kana, so the plain rows must be in the table first. "が"
  // becomes sound "か", vowel "あ", voicing 1.
  const auto derive = [&](std::u32string_view variants, std::u32string_view plain, char voicing, Form form) {
    for (std::size_t i = 0; i < variants.size(); ++i) {
      table[variants[i] - FirstHiragana] = {plain[i], table[plain[i] - FirstHiragana].vowel, voicing, form};
    }
  };
  derive(U"がぎぐげござじずぜぞだぢづでどばびぶべぼゔ", U"かきくけこさしすせそたちつてとはひふへほう", 1, Full);
  derive(U"ぱぴぷぺぽ", U"はひふへほ", 2, Full);
  derive(U"ぁぃぅぇぉっゃゅょゎゕゖ", U"あいうえおつやゆよわかけ", 0, Small);
  return table;
}();

Kana Classify(char32_t character, const Kana& previous) {
  // A long mark repeats the vowel before it: "カー" sounds as "か", "あ". It passes the vowel on, so a
  // second mark works too. With no vowel before it, it is kept as an ordinary character.
  if (character == U'ー' && previous.vowel) return {previous.vowel, previous.vowel, 0, LongMark};
  if (character >= FirstHiragana + KatakanaShift && character <= LastHiragana + KatakanaShift) {
    character -= KatakanaShift;
  }
  if (character >= FirstHiragana && character <= LastHiragana) return Hiragana[character - FirstHiragana];
  return {character >= U'A' && character <= U'Z' ? character + (U'a' - U'A') : character};
}

}  // namespace

KanaOrder::KanaOrder(std::string_view reading) : _isMissing(reading.empty()) {
  _sounds.reserve(reading.size() / 3);
  // Starts with no vowel, so a mark at the beginning has nothing to repeat. TakeCharacter shortens
  // the reading, which ends the loop.
  for (Kana kana; !reading.empty();) {
    kana = Classify(engine::TakeCharacter(reading), kana);
    _sounds += kana.sound;
    _voicing += kana.voicing;
    _forms += kana.form;
  }
}

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
