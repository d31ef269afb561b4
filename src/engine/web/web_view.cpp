/*
 * Loads a page in a coroutine and shows it as nodes in a scroll view. `Load` and tapped links both
 * go through `Navigate`, which stops the running load before it starts `Follow`. `Follow` walks
 * the redirects one by one, `Open` gathers the page's resources, and `Display` builds the nodes.
 * The page on show stays until its successor is complete. After that, `OnLateUpdate` rebuilds it
 * when the view's size changes and keeps the scroll bar in step.
 */
#include "engine/web/web_view.h"

#include "engine/graphics/image.h"
#include "engine/http/http_transfer.h"
#include "engine/ui/scroll_view.h"
#include "engine/web/address.h"
#include "engine/web/web_page.h"

namespace engine {
namespace {

// Ten redirects are followed; the eleventh fails the load.
constexpr int MaxRedirects = 10;
/// A style sheet may want pictures or further sheets.
constexpr int MaxResourceRounds = 3;
constexpr std::size_t MaxResourcesPerRound = 100;
constexpr double PageTimeout = 60;
constexpr double ResourceTimeout = 10;
constexpr int StatusOk = 200;

struct Answer {
  int status;
  std::string body;
  std::string redirect;
};

// A local file answers at once with 200. A remote one is polled once a frame, and its redirect
// address is handed back for the caller to judge.
Task<Answer> Fetch(HttpRequest request) {
  if (address::IsLocal(request.url)) {
    const Bytes bytes = ReadFile(address::FileOf(request.url));
    co_return Answer{StatusOk, {bytes.begin(), bytes.end()}};
  }
  const HttpTransfer transfer(std::move(request));
  while (!transfer.IsDone()) co_await NextFrame();
  // A protocol error still carries a status and a body, which can be shown, so only the other
  // failures throw.
  if (transfer.IsError() && transfer.Result() != HttpResult::ProtocolError)
    throw std::runtime_error(transfer.ErrorMessage());
  co_return Answer{static_cast<int>(transfer.StatusCode()), transfer.Body(), transfer.RedirectUrl()};
}

// `page` is borrowed: `Open` keeps it alive while it waits for all the fetches of a round.
Task<> FetchResource(WebPage* page, std::string url) {
  try {
    Answer answer = co_await WithTimeout(Fetch({.url = url}), ResourceTimeout);
    if (answer.status == StatusOk) page->Supply(url, std::move(answer.body));
  } catch (const std::runtime_error&) {
    // The page is shown without it.
  }
}

// From "p.html#a", "p.html#b" is an anchor on the same page, but "p.html" is not and gets loaded
// afresh.
bool IsAnchorOn(std::string_view page, std::string_view url) {
  return url != address::WithoutFragment(url) && address::WithoutFragment(url) == address::WithoutFragment(page);
}

}  // namespace

WebView& WebView::Create(Node& panel) { return panel.AddChild("WebView").Stretch().Add<WebView>(); }

std::string WebView::BuiltInUrl(std::string_view path) {
  return std::string(address::FilePrefix) + Resources::PathOf(path).string();
}

WebView::WebView() = default;

WebView::~WebView() = default;

void WebView::OnAttach() {
  // Matches `_shown`, which starts as false: transparent, and letting taps through.
  _group = GetNode().Add<CanvasGroup>().SetAlpha(0).SetBlocksRaycasts(false);
  Node& viewport = GetNode().AddChild("Viewport").Stretch();
  viewport.Add<Image>();
  viewport.Add<RectMask>();
  _scroll = viewport.Add<ScrollView>().SetMovement(ScrollView::Movement::Clamped);
  _scrollBar = GetNode().AddChild("ScrollBar").SetActive(false);
  _scrollBar->Add<Image>().SetColor(Color::Rgb(110, 110, 130, 170));
}

void WebView::Destroy() {
  Retire();
  _started.OnCompleted();
  _finished.OnCompleted();
  _failed.OnCompleted();
  // The node is only destroyed at the end of the frame, so it is switched off first to vanish now.
  GetNode().SetActive(false).Destroy();
}

void WebView::Load(std::string url) { Navigate(std::move(url), {}); }

void WebView::Stop() { _loading.Stop(); }

void WebView::Navigate(std::string url, std::string referrer) {
  Stop();
  _loading = Start(Follow(std::move(url), std::move(referrer)));
}

// A handler may stop this task, which only ends at its next wait. So a wait follows each event, or nothing does.
Task<> WebView::Follow(std::string url, std::string referrer) {
  // Keeps the events out of the call to `Load`, and lets `Navigate` store the handle before a
  // handler can run.
  co_await NextFrame();
  try {
    for (int redirects = 0;; ++redirects) {
      // Checked at every hop, as `referrer` moves along with the redirects. An empty one, as
      // `Load` gives, may open local files.
      if (!referrer.empty() && !address::MayLead(referrer, url))
        throw std::runtime_error("a remote page cannot open a local file");
      if (redirects > MaxRedirects) throw std::runtime_error("too many redirects");
      _started.OnNext(url);
      co_await NextFrame();
      // Only the first hop may skip the fetch: after a redirect, `referrer` is the redirecting
      // address and not the page on show.
      if (redirects == 0 && IsAnchorOn(referrer, url)) break;

      // Redirects are left to this loop, so that each target passes the checks above. The time
      // limit applies to each hop anew.
      Answer answer = co_await WithTimeout(Fetch({.url = url, .followsRedirects = false}), PageTimeout);
      if (answer.redirect.empty()) {
        co_await Open(url, std::move(answer.body));
        _status = answer.status;
        break;
      }
      referrer = std::exchange(url, std::move(answer.redirect));
    }
  } catch (const std::runtime_error& error) {
    // Cleared before the event: a handler then sees that nothing is loading, and the handle of a
    // load that it starts is not overwritten.
    _loading = {};
    _failed.OnNext({url, error.what()});
    co_return;
  }
  _url = url;
  _loading = {};
  ScrollTo(address::FragmentOf(url));
  _finished.OnNext({_status, url});
}

// The page stays local until its resources are in, so a load that is stopped on the way leaves the
// old page alone. A sheet found in the first round may ask for a picture in the second. What the
// parse after the last round still wants is not fetched.
Task<> WebView::Open(std::string url, std::string html) {
  auto page = std::make_unique<WebPage>(std::move(url), std::move(html));
  std::vector<std::string> wanted = page->Parse();
  for (int round = 0; round < MaxResourceRounds && !wanted.empty(); ++round) {
    // Addresses beyond the limit are dropped from this round.
    wanted.resize(std::min(wanted.size(), MaxResourcesPerRound));
    std::vector<Task<>> fetches;
    for (const std::string& resource : wanted) fetches.push_back(FetchResource(page.get(), resource));
    co_await WhenAll(std::move(fetches));
    wanted = page->Parse();
  }
  _page = std::move(page);
  Display();
}

void WebView::Display() {
  if (const Ref<Node> old = _scroll->Content()) old->SetActive(false).Destroy();
  // `OnLateUpdate` compares against this size to tell when the layout is stale.
  _displayedSize = GetNode().Size();
  Node& content = _scroll->GetNode().AddChild("Page");
  const float height =
      _page->Build(content, _displayedSize, Owned([this](const std::string& url) { Navigate(url, _url); }));
  _scroll->SetContent(content.Place(Anchor::TopLeft, {}, {_displayedSize.x, height})).SetVelocity({});
}

void WebView::ScrollTo(std::string_view fragment) {
  const std::optional<float> offset = fragment.empty() ? 0 : _page->OffsetOf(fragment);
  if (!offset) return;
  Node& content = *_scroll->Content();
  // With 3000 units of content in a view of 800, an offset of 2500 stops at 2200. Content shorter
  // than the view gives a negative limit, which the outer `max` turns into 0.
  content.SetY(std::max(std::min(*offset, content.Size().y - _displayedSize.y), 0.f));
  _scroll->SetVelocity({});
}

void WebView::OnLateUpdate() {
  if (!_page) return;
  if (GetNode().Size() != _displayedSize) {
    // Kept as a share and not as a distance, since the new layout may have another height.
    const float scrolled = _scroll->NormalizedPosition().y;
    Display();
    _scroll->SetNormalizedPosition(Axis::Vertical, scrolled);
  }
  PlaceScrollBar();
}

void WebView::PlaceScrollBar() {
  const float height = _scroll->Content()->Size().y;
  _scrollBar->SetActive(height > _displayedSize.y);
  if (!_scrollBar->IsActive()) return;
  // A view of 800 on content of 3200 gives a bar of 0.25, whose lower end moves between 0 and
  // 0.75. The minimum of 0.1 keeps it visible on very long pages.
  const float share = std::max(_displayedSize.y / height, 0.1f);
  const float bottom = (1 - share) * std::clamp(_scroll->NormalizedPosition().y, 0.f, 1.f);
  _scrollBar->Stretch({1, bottom}, {1, bottom + share}, {.left = -10, .top = 4, .right = 4, .bottom = 4});
}

bool WebView::Show(float fadeSeconds, Action onCompleted) {
  return SetShown(true, fadeSeconds, std::move(onCompleted));
}

bool WebView::Hide(float fadeSeconds, Action onCompleted) {
  return SetShown(false, fadeSeconds, std::move(onCompleted));
}

bool WebView::SetShown(bool shown, float fadeSeconds, Action onCompleted) {
  if (std::exchange(_shown, shown) == shown) return false;
  // Taps switch at once, not when the fade ends, so a view that is fading out no longer takes
  // them.
  _group->SetBlocksRaycasts(shown);
  if (fadeSeconds <= 0) _group->SetAlpha(shown ? 1 : 0);
  // Started even without a fade, because it is what runs `onCompleted` on a later frame.
  Start(Fade(shown, fadeSeconds, std::move(onCompleted)));
  return true;
}

// A fade that is overtaken by the opposite one still completes, as its caller may be waiting.
Task<> WebView::Fade(bool shown, float seconds, Action onCompleted) {
  co_await NextFrame();
  while (seconds > 0 && _shown == shown && _group->Alpha() != (shown ? 1 : 0)) {
    // Goes on from the current alpha: a fade of 0.5 seconds moves 1/30 per frame at 60 frames a
    // second, so one that starts halfway takes half the time.
    _group->SetAlpha(_group->Alpha() + Time::Delta() / (shown ? seconds : -seconds));
    co_await NextFrame();
  }
  if (onCompleted) onCompleted();
}

}  // namespace engine
