#pragma once

#include "common/background/background_handler.h"
#include "common/dialogs/scene_panels.h"
#include "content/download/melody_download_executor_base.h"
#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene::DataHandling {

/// Fetches the song lists in full, and downloads again every catalogue song that is on the device.
class MelodyDownloadExecutor : public MelodyDownloadExecutorBase {
 public:
  MelodyDownloadExecutor(MelodyDownloader& downloader, Common::Dialog::HorizontalAnimationDialog& completedDialog)
      : MelodyDownloadExecutorBase(downloader), _completedDialog(completedDialog) {}

  Task<> UpdateMelodiesAsync();

 private:
  /// False when there is no such song.
  bool DownloadMelodyRegisterIfNeeded();

  Ref<Common::Dialog::HorizontalAnimationDialog> _completedDialog;
};

/// The five operations on what the device holds. Each asks first. The scene's one optional parameter is the scroll
/// position to hand back to the options.
class DataHandlingSceneMaterial : public SceneMaterialBase {
 public:
  static DataHandlingSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  void OnClickReturn();

  void MelodyDelete();
  void MelodyDataClear();
  void MelodyUpdate();
  void ScoreReset();
  void ScoreRestoration();

  Ref<BackgroundHandler> _backgroundHandler;
  Ref<MelodyDownloadExecutor> _melodyDownloadExecutor;
};

}  // namespace KELMO_APP::Scene::DataHandling
