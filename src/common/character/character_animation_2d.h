#pragma once

#include <span>
#include <vector>

#include "framework/namespaces.h"

namespace KELMO_APP::UI {

/// A character as a flip book: an image that runs through a table of its costume's pictures. Its owner keeps the time.
class CharacterAnimation2d : public Image {
 public:
  struct Frame {
    int picture;
    float ticks;  ///< How long it stays, in sixtieths of a second.
  };
  /// Not copied: keep tables in constants.
  using Table = std::span<const Frame>;
  enum class Ending { Loop, Hold };

  CharacterAnimation2d() { SetPreserveAspect(true); }

  void Initialize(std::vector<Sprite> pictures, Table idle);
  /// Starts a table from its top. `onCompleted` replaces an earlier one; later loops do not call it again.
  void SetState(Table table, Action onCompleted = {}, Ending ending = Ending::Loop);
  void SetSpeed(float speed) { _speed = speed; }
  /// Lets that much time pass, and tells whether the next frame came up. It never skips one.
  bool Advance(float ticks);
  /// Counts one frame of the app, as the menus and the result count: a frame that is due is turned before the count
  /// goes on, and the count starts afresh at each turn. So the first frame of a table shows one frame longer than its
  /// ticks.
  bool AdvanceFrame();

  bool IsAt(const Frame& frame) const { return !_table.empty() && &_table[_index] == &frame; }
  /// The number of the picture on show; -1 before the first.
  int Picture() const { return _table.empty() ? -1 : _table[_index].picture; }

 private:
  /// Goes on to the next frame of the table, or stops at its end.
  bool Turn();
  void Show(std::size_t index);

  std::vector<Sprite> _sprites;
  Table _table;
  std::size_t _index = 0;
  float _timer = 0;
  float _speed = 1;
  Ending _ending = Ending::Loop;
  bool _isStop = true;
  Action _onCompleted;
};

}  // namespace KELMO_APP::UI
