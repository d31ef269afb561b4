#pragma once

#include <array>

namespace KELMO_APP::Scene::KelmoEventCore {

/// A stage's state as the server reports it. Both stages of a fork are provisional until one of them is cleared.
enum class OpenStatus { Close, Provisional, Open };

/// The texts that the event screens share.
struct KelmoEventCommonConstant {
  static constexpr int DeffaultDifficultyNum = 2;
  static constexpr std::array DifficultyTitles{"甘口", "辛口"};
  /// By `ClearTargetType`.
  static constexpr std::array NormaTexts{"スコア",     "ノルマクリア", "コンボ数",      "スコア",
                                         "たたけた率", "良 判定数",    "可以上 判定数", "不可 判定数"};
  static constexpr const char* PointName = "ポイント";

  static constexpr const char* PlayOpenCheck =
      "このステージに挑戦しますか？\n\n※このステージのクリア条件を達成すると\n"
      "もう１つのステージは未開放にもどりますが、\n分岐元のステージを再度クリアすることで開放されます。";
  static constexpr const char* SkipOpenCheck =
      "※このステージをクリアすると\nもう１つのステージは未開放にもどるため、\n"
      "分岐元のステージを再度クリアする必要があります。\n\nポイントでクリアしますか？";
  static constexpr const char* EventNetworkError = "イベント情報の取得に失敗しました。\n\n選曲画面に戻ります。";
  static constexpr const char* EventPeriod = "イベントは終了しました。\n\n選曲画面に戻ります。";

  /// The server's result code for an event that has ended.
  static constexpr int EventOverCode = 300;
};

}  // namespace KELMO_APP::Scene::KelmoEventCore
