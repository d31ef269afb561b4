/*
 * Lays out the lantern badge and the event tag, and keeps the labels and the node that `SetDay`
 * and `Show` change later.
 */
#include "common/days_left/days_left.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::MelodySelectV6::Parts {

DaysLeftOwner& DaysLeftOwner::Build(Node& node) {
  auto& badge = node.SetSize(Size).SetActive(false).Add<DaysLeftOwner>();
  Kit::Picture(node, "Select/list/lantern", Fill());
  Kit::Label(node, "あと", At({0, 15}, {60, 18}), Type::Strong(17, Palette::Cream));
  // Only the number is stored and rewritten; the words on either side of it are fixed.
  badge._day = Kit::Label(node, "", At({-10, -9}, {40, 30}), Type::Outlined(28, Palette::Gold));
  Kit::Label(node, "日", At({21, -11}, {20, 20}), Type::Strong(17, Palette::Cream));
  return badge;
}

CollaboEventOwner& CollaboEventOwner::Build(Node& node) {
  auto& tag = node.Add<CollaboEventOwner>();
  Image& days = Kit::Chip(node, At(Anchor::BottomLeft, {-6, -17}, {90, 28}), Palette::Crimson);
  tag._daysLeft = Kit::Label(days, "", Fill(Insets::Sides(8, 3)), Type::Strong(18, Palette::Cream));
  Image& exchange = Kit::Chip(node, At(Anchor::BottomRight, {2, -17}, {124, 28}), Palette::Gold);
  Kit::Label(exchange, "景品交換期間", Fill(Insets::Sides(8, 3)), Type::Strong(18));
  // This is the whole chip, so `Show` hides the plate and its label together.
  tag._prizeExchangePeriod = exchange.GetNode();
  return tag;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Parts
