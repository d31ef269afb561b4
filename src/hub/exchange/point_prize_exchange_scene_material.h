/*
 * Declares the scene that ties the cards, the download and the web page together. It holds the
 * event's id in the base class and passes it to each of them. The private methods follow an
 * exchange from the tap to the closing dialog.
 */
#pragma once

#include "common/background/background_handler.h"
#include "common/event/event_points.h"
#include "common/event/event_scene_material_base.h"
#include "hub/exchange/event_prize_download_handler.h"
#include "hub/exchange/event_prize_list.h"
#include "hub/exchange/event_web_view_window.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

/// The stall at which the player spends an event's points on its prizes. Its parameter is the event's id.
class PointPrizeExchangeSceneMaterial : public EventSceneMaterialBase {
 public:
  static PointPrizeExchangeSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  Task<> Leave(bool isOver);
  Task<> Initialize();
  // Looked up on each call, so that a dialog shows what OnExchanged stored last.
  int Points() const { return PlayerStatusOf(_id).Point; }

  void GetEventPrize(const EventPrize& prize);
  void ShowDownloadDialog(const EventPrizeData& prize, Action onYes) const;
  Task<> GetPrize(EventPrize prize);
  // Called by the download handler before the transfer starts. The date is empty for prizes other
  // than songs.
  void OnExchanged(const EventPrize& prize, int point, std::string date);
  void ShowDownloadCompletedDialog(const EventPrizeData& prize) const;

  void OnClickClose();
  void OnClickPrizeList();
  static void OnClickGlobalMenu();

  Ref<EventPrizeItemHandler> _itemHandler;
  Ref<Background::Event::BackgroundHandler> _backgroundHandler;
  Ref<EventPointDisplay> _pointDisplay;
  Ref<EventPrizeDownloadHandler> _downloadHandler;
  Ref<EventWebViewWindow> _eventWebViewWindow;
  // Runs from the player's consent until GetPrize ends, and blocks further taps meanwhile.
  Handle _exchange;
};

}  // namespace KELMO_APP::Scene::PointPrizeExchange
