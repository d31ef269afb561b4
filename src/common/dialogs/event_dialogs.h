#pragma once

#include "framework/dialog/dialog_driver.h"
#include "framework/text/kelmo_text_handler.h"

// Shown with `NoticeDialogDriver::Instance().Show(parameter, Dialog::Build)`.
namespace KELMO_APP::Common::Dialog::Event {

enum class PointType { Get, Use, Possession };

/// What the two dialogs share: a title, a message that may be empty, and the buttons.
struct EventParameterBase : MutableButtonParameterBase {
  EventParameterBase(std::string title, std::string message, MutableButtonParameterBase buttons)
      : MutableButtonParameterBase(std::move(buttons)), title(std::move(title)), message(std::move(message)) {}

  std::string title;
  std::string message;
};

/// A row that names an amount of points.
struct PointText {
  static constexpr std::array PointTitles{"獲得ポイント", "必要ポイント", "所持ポイント"};

  void Show(PointType type, int point) const;

  Ref<Node> _parent;
  Ref<KelmoTextHandler> _title;
  Ref<KelmoTextHandler> _point;
};

struct EventHeading {
  void Show(const EventParameterBase& parameter) const;

  Ref<KelmoTextHandler> _title;
  Ref<KelmoTextHandler> _message;
};

struct EventPointParameter : EventParameterBase {
  struct PointElementParameter {
    PointType type;
    int point;
  };

  EventPointParameter(std::string title, std::string message, std::vector<PointElementParameter> points,
                      std::vector<MutableButtonElementParameter> buttons, int fontSize = DefaultDialogFontSize,
                      int backKeyIndex = AutoBackKeyIndex)
      : EventParameterBase(std::move(title), std::move(message),
                           MutableButtonParameterBase(std::move(buttons), fontSize, backKeyIndex)),
        points(std::move(points)) {}

  std::vector<PointElementParameter> points;
};

/// Tells of points won, needed or held.
class EventPointDialog : public MutableButtonDialogBase<EventPointParameter> {
 public:
  static EventPointDialog& Build(Node& node);

 private:
  void Initialize(const EventPointParameter& parameter) override;

  Ref<Node> _column;
  EventHeading _heading;
  std::array<PointText, 3> _points;
};

struct EventShowAdParameter : EventParameterBase {
  EventShowAdParameter(std::string title, std::string message, int point, int count, int limit, int bonus,
                       Action callback, std::vector<MutableButtonElementParameter> buttons,
                       int fontSize = DefaultDialogFontSize, int backKeyIndex = AutoBackKeyIndex)
      : EventParameterBase(std::move(title), std::move(message),
                           MutableButtonParameterBase(std::move(buttons), fontSize, backKeyIndex)),
        adPoint(point),
        showCount(std::min(count, limit)),
        limit(limit),
        bonusPoint(bonus),
        callback(std::move(callback)) {}

  int adPoint;
  int showCount;
  int limit;  ///< The adverts that the bonus takes.
  int bonusPoint;
  Action callback;  ///< Collects the bonus.
};

/// Offers an advert for points, and shows the way to the bonus.
class EventShowAdDialog : public MutableButtonDialogBase<EventShowAdParameter> {
 public:
  static EventShowAdDialog& Build(Node& node);

 private:
  void Initialize(const EventShowAdParameter& parameter) override;

  Ref<Node> _column;
  EventHeading _heading;
  PointText _point;
  Ref<Text> _showCount;
  Ref<Slider> _countSlider;
  Ref<Text> _getPointText;
  Ref<Button> _getPointButton;
};

/// Part of the templates: sizes a dialog's frame around what its column shows.
void FitAround(Node& frame, Node& column);

}  // namespace KELMO_APP::Common::Dialog::Event
