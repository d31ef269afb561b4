#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/stream.h"

namespace engine {

class CanvasGroup;
class ScrollView;
class WebPage;

struct PageFinished {
  /// 200 for a local page. A page that the server sent with an error status is finished and shown too.
  int status = 200;
  /// Where the load ended, after any redirects.
  std::string url;
};

struct PageError {
  std::string url;
  std::string message;
};

/// Shows an http, https or file page in a panel: scrollable text, pictures and links, with no scripts, cookies, cache
/// or history. One CSS pixel is one canvas unit. A page is made of ordinary `Text`s, `Image`s and `Button`s.
///
/// "Started" comes before each fetch (a load, a link, a redirect), and each load ends with one "finished" or one
/// "error", or with nothing once it is stopped or replaced. Events come from the frame loop, never from within a call,
/// and a handler may stop, reload or destroy the view. A remote page cannot lead to a local file.
class WebView : public Component {
 public:
  /// A hidden view on a new child that covers the panel. Components added to that node go with the view.
  static WebView& Create(Node& panel);
  /// The address of a built-in page, such as "Html/apk/terms.html"; that of "" is what they all start with.
  static std::string BuiltInUrl(std::string_view path);

  WebView();
  ~WebView() override;

  /// The view falls silent and vanishes at once, and every `Ref` to it empties; its node goes at the end of the frame.
  void Destroy();

  /// A stored page is "file://" and its path.
  void Load(std::string url);
  void Stop();
  bool IsLoading() const { return _loading.IsRunning(); }
  /// The address of the page that is there now.
  const std::string& Url() const { return _url; }

  /// Both return false, and drop `onCompleted`, when the view is that way already. Otherwise it runs on a later frame.
  bool Show(float fadeSeconds = 0, Action onCompleted = {});
  bool Hide(float fadeSeconds = 0, Action onCompleted = {});
  bool IsShown() const { return _shown; }

  const Observable<std::string>& OnPageStarted() const { return _started; }
  const Observable<PageFinished>& OnPageFinished() const { return _finished; }
  const Observable<PageError>& OnPageError() const { return _failed; }

 protected:
  void OnAttach() override;
  void OnLateUpdate() override;

 private:
  /// `referrer` is the page whose link was tapped, or empty.
  void Navigate(std::string url, std::string referrer);
  Task<> Follow(std::string url, std::string referrer);
  Task<> Open(std::string url, std::string html);
  void PlaceScrollBar();
  void Display();
  void ScrollTo(std::string_view fragment);
  bool SetShown(bool shown, float fadeSeconds, Action onCompleted);
  Task<> Fade(bool shown, float seconds, Action onCompleted);

  Subject<std::string> _started;
  Subject<PageFinished> _finished;
  Subject<PageError> _failed;
  Ref<CanvasGroup> _group;
  Ref<ScrollView> _scroll;
  Ref<Node> _scrollBar;
  std::unique_ptr<WebPage> _page;
  std::string _url;
  Handle _loading;
  Vec2 _displayedSize;
  int _status = 0;
  bool _shown = false;
};

}  // namespace engine
