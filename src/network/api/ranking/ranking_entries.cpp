#include "network/api/ranking/ranking_entries.h"

#include "data/song/kelmo_melody_play_scored.h"

namespace KELMO_APP::Network::API::Ranking {
namespace {

int Crown(const KelmoMelodyPlayScored& scored) {
  if (scored.IsFullCombo()) return 2;
  return scored.IsClear() ? 1 : 0;
}

}  // namespace

ScoreParameter::ScoreParameter(std::string melodyId, MelodyDifficulty difficulty, const KelmoMelodyPlayScored& scored,
                               int64_t unixTime, int playCount)
    : music_id(std::move(melodyId)),
      course(static_cast<int>(difficulty)),
      score(scored[ScoreItem::Score]),
      good(scored[ScoreItem::GoodTiming]),
      possible(scored[ScoreItem::NormalTiming]),
      ng(scored[ScoreItem::BadTiming]),
      combo(scored[ScoreItem::MaxCombo]),
      barrage(scored[ScoreItem::Barrage]),
      rate(scored[ScoreItem::HitCount]),
      options(scored[ScoreItem::Option]),
      timestamp(unixTime),
      playcount(playCount),
      crown(Crown(scored)) {}

}  // namespace KELMO_APP::Network::API::Ranking
