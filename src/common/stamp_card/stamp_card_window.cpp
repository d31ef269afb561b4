/*
 * Runs the stamp card window from creation to fade-out. Both `Open` overloads lead to
 * `OpenStampCard`, which brings the stored card up to date, lays out its pages, fades in, plays
 * any new stamps and only then frees the input. The stored card in `UserInformation` is the source
 * for the pages, which are rebuilt at each opening. Observers hear of the close button, the
 * opening and the end of the fade-out through subjects.
 */
#include "common/stamp_card/stamp_card_window.h"

#include "common/lifecycle/start_up_checks.h"
#include "data/user/user_information.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Common::StampCard {
namespace {

constexpr float FadeTime = 0.2f;

}  // namespace

StampCardWindow& StampCardWindow::Create(Node& canvas, const Footer& footer) {
  StampCardWindow& window = Instantiate(Build, canvas, "StampCard");
  window.CreateStampCardFooter(footer);
  return window;
}

void StampCardWindow::CreateStampCardFooter(const Footer& footer) {
  _footerInput = Instantiate(footer, *_contents, "Footer");
  // The slide input passes locks and visibility on to the footer, so it needs the footer before
  // the window is first opened.
  _slideInput->SetFooterInput(*_footerInput);
  _footerInput->CreateElements();
  _footerInput->SetStampCardWindow(*this);
  _footerInput->SetElementActions([this] { _closeButtonSubject.OnNext(true); });
  _description->OpenObservable().Subscribe(*this, [this] { _slideInput->SetLock(true); });
  _description->CloseObservable().Subscribe(*this, [this] { _slideInput->SetLock(false); });
}

void StampCardWindow::Open(const GetStampEntryBase& entry) {
  Open(GetStampParameter(entry));
  // Not awaited: the window works from the entry while the stored card is fetched beside it.
  Start(StampUpdater::GetStampCard());
}

void StampCardWindow::Open(const GetStampParameter& stamp) {
  // With another id the stored pages belong to a different card and must be fetched before the
  // layout. With the same id, patching one page is enough.
  const bool isAnotherCard = stamp.StampId != UserInformation::StampCardProperty().StampId;
  Start(OpenStampCard(isAnotherCard, stamp));
}

Task<> StampCardWindow::OpenStampCard(bool isUpdate, std::optional<GetStampParameter> stamp) {
  _slideInput->SetCanvas(GetCanvas());
  _sound->Initialize();
  // Locked and transparent before it becomes active, so that neither the old pages nor a tap gets
  // through while the card is fetched.
  LockInput();
  _canvasGroup->SetAlpha(0);
  GetNode().SetActive(true);

  if (isUpdate) {
    co_await StampUpdater::GetStampCard();
  } else if (stamp) {
    UpdateProperty(*stamp);
  }
  const StampCardParameter parameter = GetParameter();
  LayOut(parameter, stamp);
  co_await FadeTo(*_canvasGroup, 1, FadeTime);

  if (stamp && !_stampCards.empty()) {
    const int page = _slider->Page();
    // The page counts as cleared when the total reaches its size: 10 of 10 celebrates, 9 of 10
    // does not.
    co_await _stampCards[page]->StampAnimation(stamp->Count, stamp->TotalCount >= parameter.Cards[page].MaxCount);
  }
  // After new stamps only the close button comes back; the arrows, the swipe and other footer
  // buttons stay hidden.
  stamp ? _footerInput->EnableCloseButton(true) : _slideInput->EnableAll(true);
  _slideInput->SetLock(false);
  _openSubject.OnNext();
}

Task<> StampCardWindow::RefreshIfNeeded() {
  if (UserInformation::StampCardProperty().IsUpdateStampCardInformation()) co_await StampUpdater::GetStampCard();
}

bool StampCardWindow::RequireConnection() {
  if (NetworkConnecter::CanNetworkConnect()) return true;
  NetworkConnecter::ShowOfflineDialog("スタンプカード情報を取得できませんでした。");
  return false;
}

void StampCardWindow::ShowAboutStamp() { _description->Show(InformationWindowType::Stamp); }

void StampCardWindow::UpdateProperty(const GetStampParameter& stamp) {
  auto& pages = UserInformation::StampCardProperty().Cards;
  // Without pages the upper bound below would be -1, which `std::clamp` does not allow.
  if (pages.empty()) return;
  // A page number beyond the card falls on its last page: 5 of three pages becomes index 2.
  StampCardElement& page = pages[std::clamp(stamp.Page, 0, static_cast<int>(pages.size()) - 1)];
  page.Count = std::max(0, std::min(stamp.TotalCount, page.Max));
}

StampCardParameter StampCardWindow::GetParameter() {
  const StampCardProperty& card = UserInformation::StampCardProperty();
  const int activePage = card.GetAdStampCardIndex();
  // An index past the end shows the last page, and a card without pages gives 0. `std::clamp`
  // would not do here, as its upper bound could be -1.
  StampCardParameter parameter{.Page = std::max(0, std::min(activePage, card.CardCount() - 1)),
                               .Expiration = StringAndDateConverter::Convert(card.EndDate)};
  for (const StampCardElement& page : card.Cards) {
    // One entry is added per round, so the size so far is the index of the current page. A full
    // page then overrides this, even the active one.
    LockType lock = std::ssize(parameter.Cards) == activePage ? LockType::Active : LockType::Lock;
    if (page.Count >= page.Max) lock = page.IsDownload ? LockType::Get : LockType::Clear;
    parameter.Cards.push_back({page.Count, page.Max, lock, page.Flavor});
  }
  return parameter;
}

void StampCardWindow::LayOut(const StampCardParameter& parameter, const std::optional<GetStampParameter>& stamp) {
  Node& view = _slider->GetNode();
  view.DestroyChildren();
  _stampCards.clear();

  const int last = static_cast<int>(parameter.Cards.size()) - 1;
  // Without cards `last` is -1, and `shown` still comes out as 0.
  const int shown = stamp ? std::max(0, std::min(stamp->Page, last)) : parameter.Page;
  std::vector<Ref<Node>> nodes;
  for (int page = 0; page <= last; ++page) {
    const StampCardParameter::Card& card = parameter.Cards[page];
    StampCardPanel& panel = StampCardPanel::Build(view.AddChild("Card"), page, card, page == last, *_sound);
    if (stamp && page == shown) {
      // Starts from the count before the new stamps, so that the animation can add them: a total
      // of 7 with 3 new starts at 4. `Active` keeps covers and seals off the page meanwhile.
      panel.Initialize(LockType::Active, std::max(stamp->TotalCount, 0) - std::max(stamp->Count, 0),
                       parameter.Expiration);
    } else {
      panel.Initialize(card.Lock, card.Count, parameter.Expiration);
    }
    _stampCards.emplace_back(panel);
    nodes.emplace_back(panel.GetNode());
  }
  _slider->SetCards(std::move(nodes));
  _slider->SetPage(shown);
  _emptyNotice->SetActive(_stampCards.empty());
}

void StampCardWindow::LockInput() {
  _slideInput->EnableAll(false);
  _slideInput->SetLock(true);
}

void StampCardWindow::NoDisplayClearBlackPanel() {
  for (const Ref<StampCardPanel>& card : _stampCards) card->DisplayClearBlackPanel(false);
}

Task<> StampCardWindow::FadeOut() {
  // The banner's dark backdrop goes at once instead of fading with the rest.
  NoDisplayClearBlackPanel();
  LockInput();
  co_await FadeTo(*_canvasGroup, 0, FadeTime);
  GetNode().SetActive(false);
  // Sent last, so observers find the window already inactive.
  _closeSubject.OnNext();
}

}  // namespace KELMO_APP::Scene::Common::StampCard
