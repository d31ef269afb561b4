/*
 * Loads pages into a web view from a small HTTP server in the same process and from files in a
 * scratch folder. The fixture turns the view's page events into a list of strings; a test starts a
 * load or taps a link, lets frames run until the transfers are done, and compares the list. What
 * the page shows is read back from the Text and Image components under the canvas.
 */
#include "engine/web/web_view.h"

#include "engine/graphics/placement.h"
#include "engine/http/http_client.h"
#include "engine/web/address.h"
#include "pack/frame/scratch.h"
#include "tests/support/listening.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::IsEmpty;

class WebViewTest : public Stage {
 protected:
  WebViewTest() {
    std::filesystem::create_directories(folder);
    // Registered before the catch-all, because the server takes the first pattern that matches.
    // These redirects are not counted in requests.
    server.Get("/move",
               [](const Request& request, Response& reply) { reply.set_redirect(request.get_param_value("to")); });
    server.Get(".*", [this](const Request& request, Response& reply) {
      ++requests;
      const auto file = files.find(request.path);
      reply.status = file == files.end() ? 404 : 200;
      reply.body = file == files.end() ? "ありません" : file->second;
    });
    listening.emplace(server);
    // Lets the tests use addresses without a port, although the server listens on one chosen at
    // run time.
    App::Get<HttpClient>().SetHostAlias("t.localhost", listening->port);

    view->OnPageStarted().Subscribe(canvas, [this](const std::string& url) { events.push_back("start " + url); });
    view->OnPageFinished().Subscribe(
        canvas, [this](const PageFinished& page) { events.push_back(fmt::format("{} {}", page.status, page.url)); });
    view->OnPageError().Subscribe(canvas, [this] { events.emplace_back("error"); });
    view->Show();
  }

  /// The events of the next frames.
  std::vector<std::string> Settle() {
    // One page can take several rounds, such as a redirect, then the page, then its styles and
    // pictures. Each pass waits for the running transfers and steps a frame, which may start the
    // next ones.
    for (int frame = 0; frame < 50; ++frame) {
      App::Get<HttpClient>().WaitForTransfers(std::chrono::seconds(20));
      app.Step();
    }
    return std::exchange(events, {});
  }

  // The list must be empty beforehand. Load itself may raise nothing: events come with later
  // frames, so a caller never gets one inside its own call.
  std::vector<std::string> Load(const std::string& url) {
    view->Load(url);
    EXPECT_THAT(events, IsEmpty());
    return Settle();
  }

  std::string Store(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is written before
    // the address is used.
    std::ofstream(folder / name) << content;
    return "file://" + (folder / name).string();
  }

  // Matches a whole run of text, not a part of it, and answers in the coordinates that Tap takes,
  // measured from the middle of the screen. Empty if no such text is on show.
  std::optional<Vec2> PlaceOf(std::string_view content) {
    for (const Text* text : canvas.GetAllInChildren<Text>()) {
      if (text->GetText() == content) return Placement::Of(text->GetNode()).Bounds().Center() - Screen::Size() / 2;
    }
    return std::nullopt;
  }

  std::vector<std::string> TapLink(std::string_view label) {
    // Throws if the label is not shown, which fails the test instead of tapping somewhere else.
    Tap(PlaceOf(label).value());
    return Settle();
  }

  int PictureCount() {
    return static_cast<int>(std::ranges::count(canvas.GetAllInChildren<Image>(), "Picture",
                                               [](Image* image) { return image->GetNode().Name(); }));
  }

  static std::string Png() {
    // 8 * 8 pixels of 4 bytes make the 256 bytes, all at 255.
    const Bytes png = Texture(8, 8, Bytes(256, 255)).EncodePng();
    return {png.begin(), png.end()};
  }

  const std::string site = "http://t.localhost";
  const pack::Scratch scratch;
  // The space in the name ends up in the addresses that Store returns, so file loads have to cope
  // with it.
  const std::filesystem::path folder = scratch / "web view";
  std::map<std::string, std::string> files;
  // Atomic, as the server's threads raise it while the test reads it.
  std::atomic<int> requests = 0;
  httplib::Server server;
  // Declared after the server, and so destroyed before it and before the files and counter that
  // its handlers use.
  std::optional<Listening> listening;
  Ref<WebView> view = WebView::Create(Box(canvas, {}, {600, 400}));
  std::vector<std::string> events;
};

// A redirect starts a second fetch but the load still finishes once, under its last address. A 404
// is a finished page with its body shown, not an error.
TEST_F(WebViewTest, EachFetchStartsAndEachLoadEndsOnce) {
  files = {{"/a/index.html", "<p>こちらの<a href='../move?to=/b'>お知らせ</a>です"}, {"/b", "<a href=gone>次へ</a>"}};
  EXPECT_THAT(Load(site + "/a/index.html"),
              ElementsAre("start " + site + "/a/index.html", "200 " + site + "/a/index.html"));
  // Plain text beside the link; tapping it must do nothing.
  EXPECT_THAT(TapLink("です"), IsEmpty());
  EXPECT_THAT(TapLink("お知らせ"),
              ElementsAre("start " + site + "/move?to=/b", "start " + site + "/b", "200 " + site + "/b"));
  EXPECT_FALSE(PlaceOf("お知らせ"));
  EXPECT_THAT(TapLink("次へ"), ElementsAre("start " + site + "/gone", "404 " + site + "/gone"));
  EXPECT_TRUE(PlaceOf("ありません"));

  App::Get<HttpClient>().SetOffline(true);
  for (const std::string& url :
       {site + "/b", std::string("file:///no/such.html"), std::string("mailto:a@b"), std::string()}) {
    EXPECT_THAT(Load(url), ElementsAre("start " + url, "error"));
  }
  // The four failed loads leave the address at the last page that arrived.
  EXPECT_EQ(view->Url(), site + "/gone");
}

TEST_F(WebViewTest, APageGetsItsStylesAndPicturesAndDoesWithoutBrokenOnes) {
  files = {{"/",
            "<link rel=stylesheet href=s/a.css><p class=off>隠す<p>見せる<img src=ok.png><img src=bad.png><img "
            "src=none.png>"},
           {"/s/a.css", "@import url(a.css); .off { display: none }"},
           {"/ok.png", Png()},
           {"/bad.png", "junk"}};
  EXPECT_THAT(Load(site), ElementsAre("start " + site, "200 " + site));
  EXPECT_TRUE(PlaceOf("見せる"));
  EXPECT_FALSE(PlaceOf("隠す"));
  // The junk and the missing picture are left out, and neither adds an event to the page's own
  // two.
  EXPECT_EQ(PictureCount(), 1);
}

// The same HTML is served first by the site and then from a file. From the site its file picture
// stays away and its file link gives an error without a start; from the file both work.
TEST_F(WebViewTest, OnlyALocalPageLeadsToLocalFiles) {
  const std::string secret = Store("secret.html", "秘密");
  const std::string html = fmt::format("<a href='{}'>開く</a><img src='{}'>", secret, Store("p.png", Png()));
  files = {{"/", html}};
  Load(site);
  EXPECT_EQ(PictureCount(), 0);
  EXPECT_THAT(TapLink("開く"), ElementsAre("error"));
  // A redirect is held to the same rule: the fetch of the site's address starts, and the jump to a
  // file ends in an error.
  EXPECT_THAT(Load(site + "/move?to=file:///etc/hostname"), ElementsAre(testing::StartsWith("start http"), "error"));

  const std::string stored = Store("index.html", html);
  EXPECT_THAT(Load(stored), ElementsAre("start " + stored, "200 " + stored));
  EXPECT_EQ(PictureCount(), 1);
  TapLink("開く");
  EXPECT_TRUE(PlaceOf("秘密"));
}

TEST_F(WebViewTest, DragsAndAnchorsScrollWithoutAFetch) {
  // The 2000 pixels put the anchor well out of the 400 high view, and the 900 below it leave room
  // to bring it right to the top.
  files = {{"/",
            "<p style='margin-top:100px'><a href='#末'>下へ</a><div style='height:2000px'></div><p><a "
            "name='末'>終わり</a><div style='height:900px'></div>"}};
  Load(site + "/");
  const Vec2 link = *PlaceOf("下へ");
  Drag(link, link + Vec2{0, 60}, 6, 30);
  EXPECT_THAT(Settle(), IsEmpty());
  // Accepts 39 to 61 for a drag of 60, as the first part of a drag may go into recognising it.
  EXPECT_NEAR(PlaceOf("下へ")->y, link.y + 50, 11);

  // The jump reports a start and a finish like a load, with the fragment percent-encoded as UTF-8,
  // yet the request count stays at 1.
  EXPECT_THAT(TapLink("下へ"), ElementsAre("start " + site + "/#%E6%9C%AB", "200 " + site + "/#%E6%9C%AB"));
  // The view's top edge is at 200, so 180 is a line of text just beneath it.
  EXPECT_NEAR(PlaceOf("終わり")->y, 180, 20);
  EXPECT_EQ(requests, 1);
}

TEST_F(WebViewTest, AStoppedOrReplacedLoadSaysNoMore) {
  view->Load(site + "/first");
  Frames(2);
  view->Stop();
  EXPECT_THAT(Settle(), ElementsAre("start " + site + "/first"));

  // Take(1) matters: the third load raises a start of its own, which would otherwise load again
  // without end.
  view->OnPageStarted().Take(1).Subscribe(canvas, [this] { view->Load(site + "/third"); });
  EXPECT_THAT(Load(site + "/second"),
              ElementsAre("start " + site + "/second", "start " + site + "/third", "404 " + site + "/third"));
}

TEST_F(WebViewTest, AHandlerMayDestroyTheView) {
  view->OnPageStarted().Subscribe(canvas, [this] { view->Destroy(); });
  EXPECT_THAT(Load(site), ElementsAre("start " + site));
  EXPECT_FALSE(view);
  // Destroyed at the start event, the view must not go on to send its request.
  EXPECT_EQ(requests, 0);

  for (const std::string& url : {site, std::string("file:///no/such.html")}) {
    view = WebView::Create(canvas);
    // The handlers reach the view through the fixture, so each destroys the one just created. With
    // no files set, the site ends in a 404 finish and the missing file in an error.
    view->OnPageFinished().Subscribe(canvas, [this] { view->Destroy(); });
    view->OnPageError().Subscribe(canvas, [this] { view->Destroy(); });
    Load(url);
    EXPECT_EQ(canvas.GetInChildren<WebView>(), nullptr);
  }
}

TEST_F(WebViewTest, AHiddenViewTakesNoTouchesAndEveryFadeCompletes) {
  Load(Store("index.html", "<a href=index.html>開く</a>"));
  int completed = 0;
  // The fixture has shown the view already, so there is nothing to fade: Show returns false and
  // its callback does not run.
  EXPECT_FALSE(view->Show(0, [&] { ++completed; }));
  EXPECT_TRUE(view->Hide(0.4f, [&] { ++completed; }));
  Frames(12);
  // 12 frames are half of the 0.4 seconds at 60 frames a second.
  EXPECT_NEAR(Placement::Of(view->GetNode()).alpha, 0.5, 0.05);
  EXPECT_EQ(completed, 0);
  // The tap meets a view that is fading out and opens no link. The frames that TapLink runs also
  // bring the fade to its end.
  EXPECT_THAT(TapLink("開く"), IsEmpty());
  EXPECT_EQ(completed, 1);

  view->Show(0.4f, [&] { ++completed; });
  // Cuts the fade-in short. Both callbacks still have to run, taking the count from 1 to 3.
  view->Hide(0, [&] { ++completed; });
  Frames(2);
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(Placement::Of(view->GetNode()).alpha, 0);
}

TEST(Address, ResolvesReferences) {
  // The base has a slash in its query, which must not count as a folder. Surplus .. steps stop at
  // the root, while those inside a query stay as they are. A lone query keeps the path, a lone
  // fragment keeps path and query, and outer white space is dropped.
  const std::pair<const char*, const char*> cases[] = {{"c.html", "https://h/a/c.html"},
                                                       {"../../../c/?x=../y", "https://h/c/?x=../y"},
                                                       {"/c", "https://h/c"},
                                                       {"//other/c", "https://other/c"},
                                                       {"?r=2", "https://h/a/b.html?r=2"},
                                                       {"#top", "https://h/a/b.html?q=/1#top"},
                                                       {" c d\n", "https://h/a/c%20d"},
                                                       {"http://x/", "http://x/"}};
  for (const auto& [reference, expected] : cases)
    EXPECT_EQ(address::Resolve("https://h/a/b.html?q=/1#f", reference), expected);
}

}  // namespace
}  // namespace engine
