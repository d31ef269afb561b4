#pragma once

#include "framework/utility/singleton.h"

namespace KELMO_APP::UI {

/// Goes beside a `Text`. One with an outline is refreshed by the observer for its first two frames.
class KelmoShaderText : public Component {
 public:
  Text& GetText() const { return *Ref<Text>(GetNode().Get<Text>()); }
  void Flash();

 protected:
  void OnCreate() override { CheckOutlineShader(); }
  void OnDestroy() override;

 private:
  void CheckOutlineShader();
};

class KelmoShaderTextObserver : public SingletonObject<KelmoShaderTextObserver> {
 public:
  static bool IsDefaultUIMaterial(const TextStyle& style) { return style.outlineWidth == 0; }
  void Register(KelmoShaderText& text);
  void Unregister(KelmoShaderText& text) { std::erase(_subscribers, Ref<KelmoShaderText>(text)); }
  void ShaderReflect() const;

 private:
  std::vector<Ref<KelmoShaderText>> _subscribers;
  Handle _updateShaderReflect;
};

/// A text whose outline has a colour of its own.
class CopyMaterialText : public KelmoShaderText {
 public:
  void SetOutlineColor(Color color) { GetText().SetOutlineColor(color); }
};

/// One layer of a two-layer text: it shows its own characters, and blanks of the same width for the others.
class TextInterpretarBase : public KelmoShaderText {
 public:
  static constexpr std::string_view HalfWidthBlankCharacter = "\u2000";

  void Interpret(std::string_view message, float fontSize);

 protected:
  static bool IsKanji(char32_t character);

 private:
  virtual bool IsCopyHalfWidthCharacter() const = 0;
  virtual bool IsCopyDoubleByteCharacter(char32_t character) const = 0;
};

class KanjiCharacterInterpretar : public TextInterpretarBase {
  bool IsCopyHalfWidthCharacter() const override { return false; }
  bool IsCopyDoubleByteCharacter(char32_t character) const override { return IsKanji(character); }
};

class NotKanjiCharacterInterpretar : public TextInterpretarBase {
  bool IsCopyHalfWidthCharacter() const override { return true; }
  bool IsCopyDoubleByteCharacter(char32_t character) const override { return !IsKanji(character); }
};

/// A message drawn as two overlaid texts, one for the kanji and one for the rest, so that each can have its own face.
class KelmoTextHandler : public Component {
 public:
  /// Fills the node. Both layers use the rounded face, whose fixed widths keep them in line.
  static KelmoTextHandler& Build(Node& node, TextStyle style, std::string message = {});

  const std::string& Message() const { return _message; }
  void SetMessage(std::string message);
  void SetMessage(std::string message, float fontSize);

 private:
  std::string _message;
  float _fontSize = 14;
  Ref<TextInterpretarBase> _notKanjiInterpretar;
  Ref<TextInterpretarBase> _kanjiInterpretar;
};

}  // namespace KELMO_APP::UI
