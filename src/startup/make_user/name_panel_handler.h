#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MakeUser {

/// The slots that hold the name, a character each, and the keys that fill them.
class NamePanelHandler : public Component {
 public:
  static NamePanelHandler& Build(Node& node);

  void AddOneCharacter(std::string_view character);
  void DeleteOneCharacter();
  std::string GetNickname() const;

 private:
  void OnCreate() override;
  /// False when every slot is taken.
  bool AddCharacter(std::string_view character);

  std::vector<Ref<Text>> _nicknames;
  std::size_t _index = 0;
};

}  // namespace KELMO_APP::Scene::MakeUser
