#pragma once

#include "framework/dialog/dialog_base.h"
#include "framework/text/kelmo_text_handler.h"
#include "framework/time/string_and_date_converter.h"
#include "network/api/notice/notice_entries.h"

namespace KELMO_APP::Common::Dialog::Notice {

enum class NoticeCategory { Notice, New, Bug };
enum class NoticeTab { All, Notice, Music, Bug };

struct NoticeListParameter : DialogParameterBase {
  using Callback = std::function<void(const std::vector<int>& readIds)>;

  explicit NoticeListParameter(Callback onClose) : onClose(std::move(onClose)) {}

  /// Told which notices were read, and acknowledged by the server, during this visit.
  Callback onClose;
};

class NoticeListDialog;

/// One row of the list. A tap opens its notice, in the way that suits its kind.
class NoticeListItem : public Component {
 public:
  static NoticeListItem& Build(Node& node);

  void Initialize(const InformationData& notice, bool isRead, NoticeListDialog& list);

  int Id() const { return _notice.info_id; }
  /// A kind that this version does not know counts as an ordinary notice.
  NoticeCategory Category() const;
  bool IsRead() const { return _isRead; }
  void SetRead(bool isRead);
  /// Whether its closing date has passed, by the device's clock.
  bool CheckClose() const;

 private:
  /// Part of the template: dresses the row for its category and for being read.
  void UpdateLook();

  void OnClick();
  void ShowPicture();
  void ShowPage();
  void OfferBrowser();
  Task<> CloseAsync(bool isRead);
  Task<> CompleteAsync(bool isRead);

  Ref<Button> _button;
  Ref<Text> _title;
  Ref<Text> _date;
  Ref<KelmoTextHandler> _categoryName;
  Ref<Image> _categoryBackground;
  Ref<Image> _icon;
  Ref<Node> _unreadMark;

  InformationData _notice;
  Ref<NoticeListDialog> _list;
  bool _isRead = false;
};

/// Lists the server's notices, marks those that the player opens as read, and shows the prizes that this brings.
class NoticeListDialog : public DialogDisplayContractBase<NoticeListParameter> {
 public:
  static NoticeListDialog& Build(Node& node);

  bool IsBackKeyLock() const override { return DialogBase::IsBackKeyLock() || _isWait; }

  // For the rows.
  Task<> ReadAccessAsync(std::vector<int> ids);
  /// After a notice: shows its prizes, and then closes the list or tidies it.
  void Complete(bool isClose);

 private:
  /// Seconds of undisturbed display after which the list is fetched again.
  static constexpr int UpdateTime = 300;

  void Initialize(const NoticeListParameter& parameter) override;

  void OnTick();
  Task<> GetNoticeListAsync();
  void Filter(NoticeTab tab);
  bool HasClosedNotice() const;
  void NoticeRemove();
  std::vector<int> UnreadIds() const;
  void SetAllReadActive() { _allRead->SetInteractable(!UnreadIds().empty()); }
  Task<> AllReadAccessAsync();
  /// `onComplete` is told whether the player left for the hub; without prizes, at once.
  void ShowGetPrizeDialog(std::function<void(bool)> onComplete);
  void OnClickAllReadAccess();
  void OnClickClose();

  Ref<ScrollView> _scrollRect;
  std::vector<Ref<Toggle>> _toggles;
  Ref<Node> _noList;
  Ref<Button> _allRead;

  std::vector<Ref<NoticeListItem>> _items;
  std::vector<int> _readIds;
  std::vector<Network::API::Notice::PrizeData> _prizes;
  NoticeTab _tab = NoticeTab::All;
  int _timer = 0;
  bool _isWait = false;
};

}  // namespace KELMO_APP::Common::Dialog::Notice

namespace KELMO_APP {
using Common::Dialog::Notice::NoticeListParameter;
}
