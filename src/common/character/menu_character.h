#pragma once

#include "common/character/character_animation_2d.h"
#include "common/character/costume.h"
#include "framework/text/kelmo_text_handler.h"

namespace KELMO_APP::UI {

/// The player's character on a menu, bobbing in its costume. It shows itself once its pictures are there.
class MenuCharacter : public Component {
 public:
  static constexpr Vec2 Size{294, 252};

  /// The character fills the node, in proportion. A node without a size is given `Size`.
  static MenuCharacter& Build(Node& node);
  /// The same, with the player's name on a plate that hangs 44 units below the node.
  static MenuCharacter& BuildWithName(Node& node);

  /// Returns at once, and works on an inactive node. An unreadable costume gives the default one.
  void Initialize(std::string costumeId);
  /// Does nothing before the character is ready. Of overlapping changes the last one holds. Throws for a damaged
  /// archive, and the present costume stays.
  Task<> ChangeCostumeAsync(std::string costumeId);

  /// Fires once the character is shown; a late subscriber still hears it.
  const Observable<>& InitializeObservable() const { return _initializeSubject; }
  /// The bonus of each costume as it is put on; the default has none. Subscribe before `Initialize`.
  const Observable<std::optional<CostumeBonusData>>& ChangeCharacterObservable() const {
    return _changeCharacterSubject;
  }

 private:
  void OnUpdate() override { _animation->AdvanceFrame(); }
  Task<> SetupPerformanceCharacterAsync(std::string costumeId);
  void Wear(Costume costume);

  Ref<Node> _character;
  Ref<CharacterAnimation2d> _animation;
  Ref<KelmoTextHandler> _name;

  bool _isInitialize = false;
  int _latestRequest = 0;
  OneShot<> _initializeSubject;
  Subject<std::optional<CostumeBonusData>> _changeCharacterSubject;
};

}  // namespace KELMO_APP::UI

namespace KELMO_APP::Scene::MelodySelectV6 {
using PerformanceCharacterHandler = MenuCharacter;
}
namespace KELMO_APP::Scene::MyPage::PerformanceCharacter {
using PerformanceCharacterHandler = MenuCharacter;
}
namespace KELMO_APP::Scene::GameDescriptionV6::PerformanceCharacter {
using PerformanceCharacterHandler = MenuCharacter;
}
