#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/namespaces.h"

namespace KELMO_APP::UI {

/// Plays one clip at a time on its node, chosen by name. Unknown names, and names played before the component was
/// first enabled, are ignored.
class SimpleAnimator : public Component {
 public:
  void Initialize(std::vector<Clip> clips);

  /// Leaves a pending `completed` to run at its time.
  void Play(std::string_view clipName);
  /// `completed` replaces a pending one, and runs after the clip's length in frame time, whatever the speed.
  void Play(std::string_view clipName, Action completed);
  Task<> PlayToComplete(std::string clipName);
  Task<> PlayToComplete(Clip clip);

  void SetSpeed(float speed) { _player->SetSpeed(speed); }
  void Stop() { _player->Stop(); }

  /// Fires once `Initialize` has run.
  const Observable<>& InitializeObservable() const { return _initializeSubject; }
  /// Fires in the first frame in which the component runs; plays by name work from then on.
  const Observable<>& StartAnimationObservable() const { return _startAnimationSubject; }

 protected:
  void OnAttach() override { _player = GetNode().Add<ClipPlayer>(); }
  void OnEnable() override { _isCreate = true; }
  void OnUpdate() override;

 private:
  /// Null when the name cannot be played.
  std::shared_ptr<const Clip> Find(std::string_view clipName) const;
  Task<> PlayAndWait(std::shared_ptr<const Clip> clip);

  Ref<ClipPlayer> _player;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> _clips;
  bool _isCreate = false;
  Action _callback;
  float _timer = 0;
  OneShot<> _initializeSubject;
  OneShot<> _startAnimationSubject;
};

}  // namespace KELMO_APP::UI
