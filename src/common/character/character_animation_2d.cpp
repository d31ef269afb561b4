/*
 * Steps a character through a table of timed frames. SetState starts a table, which needs at least
 * one frame; the owner then calls Advance or AdvanceFrame, and Turn moves on, loops or stops.
 */
#include "common/character/character_animation_2d.h"

namespace KELMO_APP::UI {

void CharacterAnimation2d::Initialize(std::vector<Sprite> pictures, Table idle) {
  _sprites = std::move(pictures);
  for (const Sprite& sprite : _sprites) Preload(sprite);
  _speed = 1;
  SetState(idle);
}

void CharacterAnimation2d::SetState(Table table, Action onCompleted, Ending ending) {
  _table = table;
  _onCompleted = std::move(onCompleted);
  _ending = ending;
  _timer = 0;
  _isStop = false;
  Show(0);
}

bool CharacterAnimation2d::Advance(float ticks) {
  if (_isStop) return false;
  _timer += _speed * ticks;
  if (_timer < _table[_index].ticks) return false;
  // The excess carries over: 5 ticks against a frame of 4 leave 1 for the next.
  _timer -= _table[_index].ticks;
  return Turn();
}

bool CharacterAnimation2d::AdvanceFrame() {
  if (_isStop) return false;
  // At speed 1, a first frame of 3 ticks turns on the fourth call; the next one starts at 1, so
  // its 3 ticks take three calls.
  const bool isDue = _timer >= _table[_index].ticks;
  if (isDue) _timer = 0;
  const bool hasTurned = isDue && Turn();
  _timer += _speed;
  return hasTurned;
}

bool CharacterAnimation2d::Turn() {
  const std::size_t next = (_index + 1) % _table.size();
  _isStop = next == 0 && _ending == Ending::Hold;
  if (!_isStop) Show(next);
  // The callback is taken out before it runs, so it can call SetState with a new one without
  // losing it.
  if (next == 0 && _onCompleted) std::exchange(_onCompleted, {})();
  return !_isStop;
}

void CharacterAnimation2d::Show(std::size_t index) {
  _index = index;
  SetSprite(_sprites.at(Picture()));
}

}  // namespace KELMO_APP::UI
