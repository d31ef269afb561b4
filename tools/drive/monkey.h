#pragma once

#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "drive/driver.h"
#include "drive/record_watch.h"
#include "engine/graphics/draw_list.h"

namespace drive {

/// Plays at random while the network, the server and the device misbehave, and fails when the game errs, sticks or
/// forgets the player's record. Every move is a line of a script, kept in "monkey.drive" in the data folder.
class Monkey {
 public:
  Monkey(Driver& driver, std::mt19937& dice, bool hasServer);

  MonkeyReport Play(int inputs);

 private:
  /// What it has learnt about one control.
  struct Experience {
    int uses = 0;
    /// The scenes that have followed soon after.
    std::set<SceneCategory> leadsTo;
  };

  void Move();
  void Drum();
  void TapTwice(const Control& control);
  void Send(const std::string& input);
  void Do(const std::string& line);
  void Pause(bool isWaiting);
  void Restart();

  void NoteScene();
  void CheckProgress(const std::vector<Control>& controls);
  bool IsHeldUp() const;
  bool IsChartRunning();

  std::string NextInput(const std::vector<Control>& controls);
  const Control& Choose(const std::vector<Control>& controls);
  double Appeal(const Experience& control) const;
  void MakeTrouble(bool isPlaying);
  void MakeServerTrouble();
  void EndTrouble();

  int Below(std::size_t end) { return static_cast<int>(_dice() % end); }
  bool Chance(int percent) { return Below(100) < percent; }
  std::string OneOf(const std::vector<std::string>& choices) { return choices[Below(choices.size())]; }
  std::string AnyPoint();

  Driver& _driver;
  std::mt19937& _dice;
  bool _hasServer;
  MonkeyReport _report;
  RecordWatch _record;
  engine::DrawList _drawList;
  std::ofstream _journal;
  std::deque<std::string> _recent;
  std::map<std::pair<SceneCategory, std::string>, Experience> _experience;
  /// The controls chosen last in this scene.
  std::deque<Experience*> _trail;

  SceneCategory _scene = SceneCategory::Undefined;
  int _inputsAtSceneChange = 0;
  int _inputsAtSongSelection = 0;
  /// When the screen last had a control, in frame time.
  double _lastAlive = 0;
  bool _isDead = false;
  bool _isTroubled = false;
  float _chartTime = 0;
};

}  // namespace drive
