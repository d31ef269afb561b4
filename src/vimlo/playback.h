#pragma once

#include <string_view>
#include <vector>

#include "vimlo/animation.h"
#include "vimlo/player.h"

namespace vimlo {

/// One animation as it runs: where its playheads stand, and what it has spawned.
class Playback {
 public:
  Playback(Animation animation, int group, float x, float y);

  void Draw(const Renderer& renderer) const;
  void Advance();
  void SetSpeed(float speed);
  void SetLabel(std::string_view name);
  /// Returns how many actions changed something.
  int Call(std::string_view function, int argument);

 private:
  static constexpr int MaxInstances = 64;

  struct Playhead {
    const Clip* clip;
    int state = 0;  ///< The label that it was last sent to.
    int label = 0;
    float time = 0;

    void Goto(int target);
    void Advance(float step);
  };

  struct Instance {
    const Clip* clip;
    float time = 0;
  };

  bool Perform(const Action& action, int argument);
  void DrawClip(const Clip& clip, float time, const Pose& parent, bool isAdditive, const Renderer& renderer) const;
  float InnerTime(const Layer& layer, float time) const;
  VimloObjectParameter Quad(int picture, const Pose& pose, bool isAdditive) const;

  Animation _animation;
  int _group;
  Pose _origin = RestPose;
  float _speed = 1;
  int _instanceLimit = MaxInstances;
  std::vector<Playhead> _playheads;
  std::vector<Instance> _instances;
};

}  // namespace vimlo
