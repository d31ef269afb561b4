#pragma once

#include "content/song/kelmo_core_common_constant.h"
#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene {

/// The base of the two scenes that are built around a song list.
template <class TScroller>
class SelectSceneMaterialBase : public SceneMaterialBase {
 protected:
  /// Clears away what an audition or a broken download has left in the song folder.
  static void BuildFoundationScene() {
    KelmoCoreCommonConstant::DeleteAuditionFile();
    KelmoCoreCommonConstant::DeleteDownloadFile();
  }

  Ref<TScroller> _scroller;
};

}  // namespace KELMO_APP::Scene
