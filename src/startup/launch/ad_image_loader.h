#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::SubscriptionAd {

/// Fetches the pictures of the title's adverts, and keeps them on the device for an hour.
class AdImageLoader : public Object {
 public:
  explicit AdImageLoader(int count);

  bool IsDone() const { return _isDone; }
  /// Up to the first one that is missing.
  const std::vector<std::shared_ptr<Texture>>& Textures() const { return _textures; }

  static std::filesystem::path GetImagePath(int index);
  /// Stops at the first index that has no file.
  static void DeleteAllImage(int count = std::numeric_limits<int>::max());

 private:
  static bool IsCacheFresh();
  void LoadCached(int count);
  Task<> Download(int count);

  std::vector<std::shared_ptr<Texture>> _textures;
  bool _isDone = false;
};

}  // namespace KELMO_APP::Scene::SubscriptionAd
