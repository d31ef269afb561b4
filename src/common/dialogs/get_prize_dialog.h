#pragma once

#include "common/dialogs/melody_list_dialog.h"
#include "network/api/notice/notice_entries.h"

namespace KELMO_APP::Common::Dialog::GetPrize {

struct GetPrizeParameter : DialogParameterBase {
  struct GetPrizeElementParameter {
    /// The kind of prize, then its title.
    std::string Name() const;

    int type = 0;  ///< A `PrizeType`.
    std::string title;
  };
  /// Told whether the player left for the hub.
  using OnClose = std::function<void(bool)>;

  GetPrizeParameter(std::vector<GetPrizeElementParameter> elements, OnClose onClose)
      : getPrizeElements(std::move(elements)), onClose(std::move(onClose)) {}
  GetPrizeParameter(const std::vector<PrizeData>& prizes, OnClose onClose);

  std::vector<GetPrizeElementParameter> getPrizeElements;
  OnClose onClose;
};

/// Lists the prizes just won, and offers to go to the hub and collect them.
class GetPrizeDialog : public Scene::Common::Dialog::MelodyList::MelodyListDialogBase<GetPrizeParameter> {
 public:
  static GetPrizeDialog& Build(Node& node);

 private:
  void Initialize(const GetPrizeParameter& parameter) override;

  Ref<Button> _closeButton;
  Ref<Button> _getPrizeButton;
};

}  // namespace KELMO_APP::Common::Dialog::GetPrize
