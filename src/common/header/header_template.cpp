#include "common/header/scene_header_parts.h"

namespace KELMO_APP::UI {

UserNamePanel& UserNamePanel::Build(Node& node) {
  auto& panel = node.SetSizeDelta(Size).Add<UserNamePanel>();
  Kit::Chip(node, Fill(), Palette::Cream);
  Kit::Icon(node, "person", At(Anchor::Left, {10, 0}, {36, 36}), Palette::Amber);
  Node& name = Kit::Group(node, "Name", Fill({50, 6, 48, 6}));
  KelmoTextHandler::Build(name, Type::Body(28));
  name.Add<NameReplacement>();
  panel._registerHighScorePanel =
      Kit::Picture(node, "Kit/parts/sticks", At(Anchor::Right, {-8, 0}, {40, 40})).GetNode();
  return panel;
}

SceneHeaderParts& SceneHeaderParts::Build(Kit::Parent canvas, std::string label, bool showsUserName) {
  Node& bar = Kit::HeaderBar(canvas);
  auto& header = bar.Add<SceneHeaderParts>();
  Node& title = Kit::Group(bar, "Title", At({0, 5}, {520, 64}));
  header._sceneLabel = KelmoTextHandler::Build(title, Type::Outlined(42), std::move(label));
  if (showsUserName) {
    UserNamePanel::Build(Kit::Group(bar, "UserName", At(Anchor::Right, {-16, 5}, UserNamePanel::Size)));
  }
  return header;
}

}  // namespace KELMO_APP::UI
