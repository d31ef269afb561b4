/*
 * Puts a percentage into the root manager's loading message and takes the message down again.
 */
#include "content/archive/scan_progress.h"

#include "framework/scene/root_manager.h"

namespace KELMO_APP::Common::CPK {

// The share is rounded down, so 2 of 3 shows 66%; `total` must be above 0.
void ScanProgress::Show(std::size_t done, std::size_t total) {
  RootManager::Instance().LoadingShowMessageDialog(
      fmt::format("ゲームデータをロードしています。\n完了するまでしばらくお待ち下さい。\n"
                  "アプリ初期起動時、タスクキル後には\n時間がかかる場合がございます。\n\n{}%",
                  done * 100 / total));
}

void ScanProgress::Close() { RootManager::Instance().LoadingCloseMessageDialog(); }

}  // namespace KELMO_APP::Common::CPK
