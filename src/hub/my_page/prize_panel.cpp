/*
 * Fills the prize panel and keeps its rows, its preview and the equipped setting in step.
 * PrizePanel opens in one of two modes, has PrizeItemHandler create the rows with a matching click
 * action, and passes the current choice to SelectItemHandler for display. Trying a prize on
 * changes only _selectId and the preview; the setting is written in OnClickDecision. Rows for
 * receiving read the shared prize record instead, so they follow a download by themselves.
 */
#include "hub/my_page/prize_panel.h"

#include "common/prize/prize_kind.h"
#include "content/prize/prize_cache.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::MyPage {
namespace {

using Common::PrizeKind;

Sprite IconOf(PrizeType type, const std::string& id) {
  const Sprite own = PrizeCache::Instance().GetPrizeIcon(id);
  // A prize without a picture of its own gets the icon of its kind.
  return own ? own : PrizeKind::GetIcon(type);
}

}  // namespace

void SelectItemHandler::SetItem(PrizeType type, const std::string& id) {
  const bool isCostume = type == PrizeType::Costume;
  _easel->SetActive(!isCostume);
  Character().GetNode().SetActive(isCostume);
  if (isCostume) {
    // The change is started and not awaited, so SetItem can return before the costume is on.
    Start(Character().ChangeCostumeAsync(id));
  } else {
    _thumbnail->SetSprite(IconOf(type, id));
  }
}

namespace Prize {

void PrizeItemBase::Initialize(PrizeRef prize, Action onClick) {
  // The argument is moved from here, so everything below reads _prizeData.
  _prizeData = std::move(prize);
  const bool isKnown = PrizeKind::IsKnown(_prizeData->Type);
  _title->SetText(_prizeData->Title);
  _icon->SetSprite(IconOf(_prizeData->Type, _prizeData->Id)).GetNode().SetActive(isKnown);
  // A prize of an unknown kind still shows its title, but without an icon, and it cannot be
  // pressed.
  _button->AddListener(std::move(onClick)).SetInteractable(isKnown);
}

void GetPrizeItem::Initialize(PrizeRef prize, Action onClick) {
  // The base call stores the record that the next two lines read.
  PrizeItemBase::Initialize(std::move(prize), std::move(onClick));
  _type->SetText(PrizeKind::Title(_prizeData->Type));
  ShowMark();
}

void GetPrizeItem::ShowMark() {
  // OnUpdate repeats this, so the mark changes as soon as the shared flag does, with no
  // notification needed.
  _waitingMark->SetActive(!_prizeData->IsDownload);
  _downloadedMark->SetActive(_prizeData->IsDownload);
}

void PrizeItemHandler::Create(PrizePanelType type, const Prizes& prizes, const std::string& selectId,
                              const std::function<void(PrizeRef)>& onClick) {
  // The member list is emptied before the old rows go, so it never refers to a destroyed row.
  // Deactivating them hides them even if destruction takes effect later.
  for (const auto& item : std::exchange(_items, {})) item->GetNode().SetActive(false).Destroy();

  const Template<PrizeItemBase> row =
      type == PrizePanelType::Select ? Template<PrizeItemBase>(SelectPrizeItem::Build) : GetPrizeItem::Build;
  Node& content = _content->GetNode();
  float offset = 0;
  for (const PrizeRef& prize : prizes) {
    PrizeItemBase& item = Instantiate(row, content, prize->Title);
    // Each row binds its own copy of the callback and the prize, so it does not depend on the
    // arguments after this call.
    item.Initialize(prize, std::bind_front(onClick, prize));
    // One row, wherever the choice lies in the list.
    if (type == PrizePanelType::Select && prize->Id == selectId) offset = item.GetNode().Size().y;
    _items.emplace_back(item);
  }
  SetSelect(selectId);
  _emptyNote->SetActive(prizes.empty());
  // The layout is rebuilt before the position is set, so that the offset applies to the new rows.
  _content->Rebuild();
  content.SetPosition({0, offset});
}

void PrizeItemHandler::SetSelect(const std::string& id) {
  for (const auto& item : _items) item->SetSelect(id);
}

void PrizePanel::OpenSelect(PrizeType type, const Prizes& prizes) {
  _type = type;
  // The kind must have an equipped setting, since the pointer is followed unchecked. The panel
  // opens with that setting as the choice.
  _selectId = *PrizeKind::Equipped(type);
  _selectItemHandler->SetItem(type, _selectId);
  _prizeItemHandler->Create(PrizeItemHandler::PrizePanelType::Select, prizes, _selectId,
                            [this](const PrizeRef& prize) { OnClickSelectPrize(prize->Id); });
  _decision->SetActive(true);
  _receiptHint->SetActive(false);
  Open();
}

void PrizePanel::OpenGet(const Prizes& prizes) {
  _prizeItemHandler->Create(PrizeItemHandler::PrizePanelType::Get, prizes, {}, [this](PrizeRef prize) {
    SoundPlayer::PlayOK();
    _prizeHandler->PrizeDownload(std::move(prize));
  });
  _decision->SetActive(false);
  _receiptHint->SetActive(!prizes.empty());
  Open();
}

void PrizePanel::Close() {
  PanelBase::Close();
  // This drops a costume that was only tried on, and removes the easel after a skin or a theme.
  _selectItemHandler->SetItem(PrizeType::Costume, *PrizeKind::Equipped(PrizeType::Costume));
}

void PrizePanel::OnClickSelectPrize(const std::string& id) {
  SoundPlayer::PlaySelect();
  _selectId = id;
  _selectItemHandler->SetItem(_type, id);
  _prizeItemHandler->SetSelect(id);
}

void PrizePanel::OnClickDecision() {
  SoundPlayer::PlayOK();
  *PrizeKind::Equipped(_type) = _selectId;
  // Closing comes after the setting is written, because Close puts the equipped costume back and
  // would otherwise show the old one.
  Close();
}

}  // namespace Prize
}  // namespace KELMO_APP::Scene::MyPage
