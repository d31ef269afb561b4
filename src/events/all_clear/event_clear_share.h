#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::EventClear {

/// The event's all-clear artwork with the player's own caption.
class EventClearTextureCreator : public Component {
 public:
  static EventClearTextureCreator& Build(Node& node);
  /// Days and hours, or the minutes when there are neither.
  static std::string FormatDuration(std::int64_t seconds);

  Task<> LoadTextureAsync(std::string id);
  /// `seconds` is how long after the event's start the last stage was cleared.
  void CreateTexture(std::int64_t seconds);
  Bytes CreatePng() const;

 private:
  Ref<Image> _image;
  Ref<Text> _text;
};

/// Shows the picture of a difficulty whose stages are all cleared, and saves it to the gallery.
class EventClearShare : public Component {
 public:
  /// The trophy button shows only while the chosen difficulty has a picture.
  static EventClearShare& Build(Node& node, Button& trophyButton);

  /// Asks the server when each of the cleared `difficulties` was completed.
  Task<> Initialize(std::string id, std::vector<int> difficulties, int selectDifficulty, bool isFirstAllClear);
  void ChangeDifficulty(int difficulty) { _shareButton->SetActive(_clearTimeHash.contains(difficulty)); }
  void ShowEventClearTexture(int difficulty);

 private:
  static void ShowFirstAllClearDialog();
  void OnClickDownload();
  void OnClickClose();
  Task<> Save(Bytes png);

  Ref<EventClearTextureCreator> _eventClearTextureCreator;
  Ref<Node> _panel;
  Ref<Node> _shareButton;
  Ref<Node> _operationRejectPanel;
  std::map<int, std::int64_t> _clearTimeHash;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::EventClear
