/*
 * Assembles the nodes and components of the loading screen and of the root manager. The root's
 * `Build` calls the loading screen's and those of the dialog drivers, and fills in the references
 * that scene changes depend on.
 */
#include "framework/dialog/dialog_driver.h"
#include "framework/input/back_key.h"
#include "framework/input/safe_area.h"
#include "framework/scene/root_manager.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::Base {

LoadingScreenSwitcher& LoadingScreenSwitcher::Build(Node& node) {
  auto& switcher = node.Add<LoadingScreenSwitcher>();
  Node& canvas = Kit::Overlay(node, "Canvas", Layer::Loading);
  switcher._canvas = canvas;
  switcher._canvasGroup = canvas.Add<CanvasGroup>();
  // As a raycast target the backdrop stops presses at the cover, before they reach the scene
  // below.
  Kit::NightSky(canvas).SetRaycastTarget(true);

  switcher._icon = Kit::BusyMark(canvas, "よみこみ中").SetActive(false);
  // Hidden and empty until `ShowMessageDialog` sets its text.
  Node& dialog = Kit::Panel(canvas, At({0, 20}, {800, 380})).GetNode().SetActive(false);
  switcher._messageDialog = dialog;
  switcher._message = Kit::Label(dialog, "", Fill(Insets::All(36)), Type::Body(32));
  return switcher;
}

RootManager& RootManager::Build(Node& node) {
  node.Add<CanvasGroupRegistersWatcher>();
  node.Add<SafeAreaObserver>();
  node.Add<BackKeyObserver>();

  auto& root = node.Add<RootManager>();
  // The scene change uses these three references without a null check, so they must be set before
  // the root starts.
  root._myTransform = node.AddChild("Scenes");
  root._eventSystemRecycle = node.Add<EventSystemRecycle>();
  root._loadingScreenSwitcher = LoadingScreenSwitcher::Build(node.AddChild("LoadingScreen"));

  InformationDialogDriver::Build(node.AddChild("InformationDialogs"));
  NoticeDialogDriver::Build(node.AddChild("NoticeDialogs"));
  ErrorDialogDriver::Build(node.AddChild("ErrorDialogs"));
  return root;
}

}  // namespace KELMO_APP::Scene::Base
