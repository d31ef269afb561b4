/*
 * Scales the offer window's panel up to open it and down to close it, showing the contents only at
 * full size.
 */
#include "common/ad_stamp/ad_offer_window.h"

namespace KELMO_APP::Common::Admob {
namespace {

constexpr float AnimationTime = 0.2f;

}  // namespace

void AdOfferWindow::Open() {
  // A close still under way must not finish, or it would hide the window just opened.
  _animation.Kill();
  _contents->SetActive(false);
  GetNode().SetActive(true);
  _animation = ScaleTo(_window->SetScale(0), 1, AnimationTime).OnComplete([this] { _contents->SetActive(true); });
}

void AdOfferWindow::CloseAction() {
  _animation.Kill();
  _contents->SetActive(false);
  _animation = ScaleTo(*_window, 0, AnimationTime).OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace KELMO_APP::Common::Admob
