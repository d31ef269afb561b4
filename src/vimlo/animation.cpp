/*
 * Turns an animation into bytes and back, as the four characters of Magic followed by MessagePack
 * data. Decode and Encode both pass the whole animation through Check, so neither returns a result
 * that breaks its rules; a broken rule is thrown as a FormatError. Check works from clips to
 * playheads to actions, because each later step looks things up in lists that the earlier ones
 * have tested.
 */
#include "vimlo/animation.h"

#include <algorithm>
#include <cmath>

#include "vimlo/records.h"

namespace vimlo {
namespace {

constexpr std::string_view Magic = "VIM1";
constexpr std::size_t MaxClips = 256, MaxLayersDrawn = 4096;
constexpr float MinSpan = 1e-3f;

void Expect(bool condition, std::string_view fault) {
  if (!condition) throw FormatError("Malformed animation: " + std::string(fault));
}

// Also refuses infinity and NaN, as a comparison with NaN is false.
bool IsModest(float value) { return std::abs(value) <= 1e6f; }
bool IsIndex(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

void CheckLabels(const Clip& clip) {
  Expect(IsModest(clip.length) && clip.length >= MinSpan && !clip.labels.empty(), "bad clip length");
  for (const Label& label : clip.labels) {
    // The bounds also keep out NaN and huge values, so no further test is needed. A label of no
    // length is refused.
    Expect(label.from >= 0 && label.to - label.from >= MinSpan && label.to <= clip.length, "bad label");
    Expect(label.next == None || IsIndex(label.next, clip.labels), "unknown label");
  }
}

void CheckKeys(const Layer& layer) {
  Expect(IsModest(layer.phase) && std::ranges::all_of(layer.placement, IsModest), "bad layer");
  for (const Key& key : layer.keys) Expect(IsModest(key.time) && std::ranges::all_of(key.pose, IsModest), "bad key");
  // Keys with equal times pass; only a step back in time is refused.
  Expect(!layer.keys.empty() && std::ranges::is_sorted(layer.keys, {}, &Key::time), "keys out of order");
}

/// A clip holds only earlier ones, and only so many layers in all, so drawing always ends soon.
void CheckClips(const Animation& animation) {
  Expect(animation.clips.size() <= MaxClips, "too many clips");
  // Holds the full number of layers for each clip tested so far, nested ones included. If clip 0
  // has 3 layers and clip 1 has 2 that both show clip 0, clip 1 counts 2 + 3 + 3 = 8. As the
  // current clip is not in the list yet, an index to itself or a later clip fails, which rules out
  // cycles.
  std::vector<std::size_t> layersDrawn;
  for (const Clip& clip : animation.clips) {
    CheckLabels(clip);
    std::size_t count = clip.layers.size();
    for (const Layer& layer : clip.layers) {
      CheckKeys(layer);
      Expect(layer.clip == None ? IsIndex(layer.picture, animation.pictures) : IsIndex(layer.clip, layersDrawn),
             "a layer shows nothing");
      Expect(layer.playhead == None || IsIndex(layer.playhead, animation.playheads), "unknown playhead");
      if (layer.clip != None) count += layersDrawn[layer.clip];
    }
    Expect(count <= MaxLayersDrawn, "too many layers");
    layersDrawn.push_back(count);
  }
}

void Check(const Animation& animation) {
  Expect(IsModest(animation.framesPerUnit) && animation.framesPerUnit >= MinSpan, "bad unit");
  for (const Picture& picture : animation.pictures) {
    Expect(std::ranges::all_of(std::array{picture.width, picture.height, picture.pivotX, picture.pivotY}, IsModest),
           "bad picture");
  }
  CheckClips(animation);
  Expect(!animation.playheads.empty(), "nothing to play");
  // Must run before the actions are tested, which use a playhead's value as an index into the
  // clips.
  for (const int clip : animation.playheads) Expect(IsIndex(clip, animation.clips), "unknown clip");
  for (const Action& action : animation.actions) {
    if (action.verb == Verb::Spawn) Expect(IsIndex(action.target, animation.clips), "unknown clip");
    if (action.verb != Verb::Goto) continue;
    // The target is tested first, and the && keeps a bad one from being used as an index in the
    // second half.
    Expect(IsIndex(action.target, animation.playheads) &&
               IsIndex(action.label, animation.clips[animation.playheads[action.target]].labels),
           "unknown label");
  }
}

}  // namespace

Animation Animation::Decode(std::span<const std::uint8_t> bytes) {
  std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Expect(data.starts_with(Magic), "unknown format");
  data.remove_prefix(Magic.size());
  Animation animation;
  try {
    // No list is longer than the bytes that hold it.
    const msgpack::unpack_limit limit(data.size(), 0, data.size(), 0, 0, 16);
    // The limits allow arrays and strings up to the size of the data, no filled maps, binary or
    // extension data, and 16 levels of nesting. Whatever the library throws leaves as a
    // FormatError.
    msgpack::unpack(data.data(), data.size(), nullptr, nullptr, limit)->convert(animation);
  } catch (const std::exception& error) {
    Expect(false, error.what());
  }
  Check(animation);
  return animation;
}

std::vector<std::uint8_t> Animation::Encode() const {
  // Tested before writing, so a broken animation fails here and not when it is next read.
  Check(*this);
  msgpack::sbuffer buffer;
  buffer.write(Magic.data(), Magic.size());
  msgpack::pack(buffer, *this);
  return {buffer.data(), buffer.data() + buffer.size()};
}

}  // namespace vimlo
