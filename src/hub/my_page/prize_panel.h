#pragma once

#include "framework/style/style.h"
#include "hub/my_page/get_prize_handler.h"
#include "hub/my_page/panel_base.h"

namespace KELMO_APP::Scene::MyPage {

/// The preview: the character in a costume, or in its place the picture of a drum skin or a theme.
class SelectItemHandler : public Component {
 public:
  static SelectItemHandler& Build(Node& node);

  MenuCharacter& Character() const { return *_performanceCharacterHandler; }
  void SetItem(PrizeType type, const std::string& id);

 private:
  Ref<Node> _easel;
  Ref<Image> _thumbnail;
  Ref<MenuCharacter> _performanceCharacterHandler;
};

namespace Prize {

/// A row of the prize list.
class PrizeItemBase : public Component {
 public:
  virtual void Initialize(PrizeRef prize, Action onClick);
  /// Tells the row which prize is chosen.
  virtual void SetSelect(const std::string& /*id*/) {}

 protected:
  /// Part of the templates.
  void Dress(Box title);

  Ref<Button> _button;
  Ref<Image> _icon;
  Ref<Text> _title;
  PrizeRef _prizeData;
};

/// A prize to choose, framed while it is the choice.
class SelectPrizeItem : public PrizeItemBase {
 public:
  static SelectPrizeItem& Build(Node& node);

  void SetSelect(const std::string& id) override { _selectPanel->SetActive(_prizeData->Id == id); }

 private:
  Ref<Node> _selectPanel;
};

/// A prize to receive, with its kind and a mark that follows whether it is on the device.
class GetPrizeItem : public PrizeItemBase {
 public:
  static GetPrizeItem& Build(Node& node);

  void Initialize(PrizeRef prize, Action onClick) override;

 private:
  void OnUpdate() override { ShowMark(); }
  void ShowMark();

  Ref<Text> _type;
  Ref<Node> _waitingMark;
  Ref<Node> _downloadedMark;
};

/// The scrolling list of rows.
class PrizeItemHandler : public Component {
 public:
  enum class PrizePanelType { Select, Get };

  static PrizeItemHandler& Build(Node& node);

  void Create(PrizePanelType type, const Prizes& prizes, const std::string& selectId,
              const std::function<void(PrizeRef)>& onClick);
  void SetSelect(const std::string& id);

 private:
  Ref<LayoutGroup> _content;
  Ref<Node> _emptyNote;
  std::vector<Ref<PrizeItemBase>> _items;
};

/// Lists either the owned prizes of one kind, to try on and equip, or all that the player has won, to receive.
class PrizePanel : public PanelBase {
 public:
  static PrizePanel& Build(Node& node, SelectItemHandler& preview, GetPrizeHandler& receipt);

  /// `prizes` are all of that kind, and start with the default entry.
  void OpenSelect(PrizeType type, const Prizes& prizes);
  void OpenGet(const Prizes& prizes);
  /// Also puts the equipped costume back on the character.
  void Close() override;

 private:
  void OnClickSelectPrize(const std::string& id);
  void OnClickDecision();

  Ref<PrizeItemHandler> _prizeItemHandler;
  Ref<Node> _decision;
  Ref<Node> _receiptHint;
  Ref<SelectItemHandler> _selectItemHandler;
  Ref<GetPrizeHandler> _prizeHandler;
  PrizeType _type = PrizeType::Costume;
  std::string _selectId;
};

}  // namespace Prize
}  // namespace KELMO_APP::Scene::MyPage
