/*
 * Keeps running animations by name and passes each call on to the one named. InitPlayer adds or
 * replaces an entry, UpdatePlayer draws and advances it, and the script calls all end in
 * CallIntActionScriptInt, with 0 for no argument and 0 or 1 for a bool. Find returns null for an
 * unknown name, which its callers check.
 */
#include "vimlo/player.h"

#include <algorithm>

#include "vimlo/playback.h"

namespace vimlo {

void Player::CreateRenderer(Renderer renderer) { _renderer = std::move(renderer); }

void Player::CreatePlayer() { _playbacks.clear(); }

void Player::InitPlayer(const void* data, std::string_view name, int length, int index, float x, float y) {
  const std::span bytes(static_cast<const std::uint8_t*>(data), std::max(length, 0));
  // Decode runs before the map is touched, so if it throws, an animation already held under this
  // name stays. Otherwise the new one replaces it.
  _playbacks.insert_or_assign(std::string(name), std::make_shared<Playback>(Animation::Decode(bytes), index, x, y));
}

void Player::UpdatePlayer(std::string_view name) {
  Playback* playback = Find(name);
  if (!playback) return;
  // Drawn before it advances, so the first update shows the starting pose. Without a renderer,
  // time still moves on.
  if (_renderer) playback->Draw(_renderer);
  playback->Advance();
}

void Player::SetSpeed(std::string_view name, float speed) {
  if (Playback* playback = Find(name)) playback->SetSpeed(speed);
}

void Player::SetLabel(std::string_view name, std::string_view label) {
  if (Playback* playback = Find(name)) playback->SetLabel(label);
}

void Player::CallActionScript(std::string_view name, std::string_view function) { CallActionScriptInt(name, function); }

void Player::CallBoolActionScript(std::string_view name, std::string_view function, bool value) {
  CallBoolActionScriptInt(name, function, value);
}

void Player::CallIntActionScript(std::string_view name, std::string_view function, int value) {
  CallIntActionScriptInt(name, function, value);
}

int Player::CallActionScriptInt(std::string_view name, std::string_view function) {
  return CallIntActionScriptInt(name, function, 0);
}

int Player::CallBoolActionScriptInt(std::string_view name, std::string_view function, bool value) {
  return CallIntActionScriptInt(name, function, value);
}

int Player::CallIntActionScriptInt(std::string_view name, std::string_view function, int value) {
  Playback* playback = Find(name);
  return playback ? playback->Call(function, value) : 0;
}

void Player::DestroyPlayer() {
  _playbacks.clear();
  _renderer = nullptr;
}

Playback* Player::Find(std::string_view name) const {
  const auto found = _playbacks.find(name);
  return found == _playbacks.end() ? nullptr : found->second.get();
}

}  // namespace vimlo
