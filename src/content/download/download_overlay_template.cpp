/*
 * Builds the download window and the two downloaders that use it. The overlay template lays out
 * the canvas and its widgets and hands the percent label and the meter to the component that
 * drives them. Both downloader templates instantiate it below their own node, so each downloader
 * has an overlay to itself.
 */
#include "content/download/melody_downloader.h"
#include "content/event/event_downloaders.h"
#include "framework/style/kit.h"

namespace KELMO_APP {

DownloadOverlay& Environment::DownloadOverlayTemplate(Node& node) {
  // Inactive from the start, since `Show` and `Hide` only switch this node.
  node.Stretch().SetActive(false);
  // Over all that a scene draws, but under the dialogs that a download may open.
  Node& canvas = Kit::Overlay(node, "Canvas", Layer::InformationDialog - 1);
  Kit::Blackout(canvas);

  Node& window = Kit::Window(canvas, "ダウンロード中", At({0, 0}, {600, 270}));
  Kit::Icon(window, "download", At({-170, 12}, {96, 96}), Palette::Teal);
  Text& percent = Kit::Label(window, "0", At({10, 12}, {200, 110}), Type::Right(Type::Outlined(84, Palette::Amber)));
  Kit::Label(window, "%", At({146, -4}, {60, 64}), Type::Strong(44));
  Slider& meter = Kit::Meter(window, BottomBand(36, 40, 52));
  return node.Add<DownloadOverlay>(percent, meter);
}

MelodyDownloader& Environment::MelodyDownloaderTemplate(Node& node) {
  return node.Stretch().Add<MelodyDownloader>(Instantiate(DownloadOverlayTemplate, node, "DownloadOverlay"));
}

EventMelodyDownloader& Scene::KelmoEventCore::EventMelodyDownloaderTemplate(Node& node) {
  return node.Stretch().Add<EventMelodyDownloader>(Instantiate(DownloadOverlayTemplate, node, "DownloadOverlay"));
}

}  // namespace KELMO_APP
