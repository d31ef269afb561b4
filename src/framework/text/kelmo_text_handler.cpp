/*
 * Splits a message over two stacked texts and refreshes outlined texts after they appear.
 * KelmoTextHandler passes the same message to both layers, and each replaces the characters it
 * does not show with blanks, so the two stay aligned. The layers are also KelmoShaderTexts, which
 * register with the shared observer on creation if their style has an outline, and leave it on
 * destruction.
 */
#include "framework/text/kelmo_text_handler.h"

#include "engine/core/utf8.h"

namespace KELMO_APP::UI {
namespace {

constexpr std::string_view FullWidthBlank = "\u3000";

// The Text must be added first, because the interpreter reads its style when created.
template <class Interpretar>
Interpretar& AddLayer(Node& parent, const TextStyle& style) {
  Node& layer = parent.AddChild("Layer").Stretch();
  layer.Add<Text>("", style);
  return layer.Add<Interpretar>();
}

}  // namespace

void KelmoShaderText::Flash() {
  // Inactive nodes are skipped, as the toggle would otherwise switch them on.
  if (GetNode().IsActive()) GetNode().SetActive(false).SetActive(true);
}

void KelmoShaderText::OnDestroy() { KelmoShaderTextObserver::Instance().Unregister(*this); }

void KelmoShaderText::CheckOutlineShader() {
  if (!KelmoShaderTextObserver::IsDefaultUIMaterial(GetText().Style()))
    KelmoShaderTextObserver::Instance().Register(*this);
}

void KelmoShaderTextObserver::Register(KelmoShaderText& text) {
  _subscribers.emplace_back(text);
  // Each registration restarts the two-update run, and that run flashes every subscriber, not just
  // the new one.
  _updateShaderReflect.Stop();
  _updateShaderReflect = EveryUpdate().Take(2).Subscribe(*this, [this] { ShaderReflect(); });
}

void KelmoShaderTextObserver::ShaderReflect() const {
  for (const auto& text : _subscribers) text->Flash();
}

// For "祭り A" one layer gets 祭 and three blanks, the other a wide blank, り, a narrow blank and A.
// Line breaks go to both, and a plain space becomes the narrow blank in both.
void TextInterpretarBase::Interpret(std::string_view message, float fontSize) {
  std::string layer;
  while (!message.empty()) {
    const std::string_view rest = message;
    const char32_t code = TakeCharacter(message);
    const std::string_view character = rest.substr(0, rest.size() - message.size());
    if (character == "\n") {
      layer += character;
    } else if (character.size() == 1) {
      layer += character != " " && IsCopyHalfWidthCharacter() ? character : HalfWidthBlankCharacter;
    } else {
      layer += IsCopyDoubleByteCharacter(code) ? character : FullWidthBlank;
    }
  }
  GetText().SetText(layer).SetFontSize(fontSize);
}

bool TextInterpretarBase::IsKanji(char32_t character) {
  // ヶ is katakana by code point but counts as kanji here; 々 lies outside the range and goes to the
  // other layer.
  return (character >= U'一' && character <= U'龠') || character == U'ヶ';
}

KelmoTextHandler& KelmoTextHandler::Build(Node& node, TextStyle style, std::string message) {
  style.font = Font::Rounded;
  auto& handler = node.Add<KelmoTextHandler>();
  handler._kanjiInterpretar = AddLayer<KanjiCharacterInterpretar>(node, style);
  handler._notKanjiInterpretar = AddLayer<NotKanjiCharacterInterpretar>(node, style);
  handler.SetMessage(std::move(message), style.size);
  return handler;
}

void KelmoTextHandler::SetMessage(std::string message) {
  _message = std::move(message);
  _kanjiInterpretar->Interpret(_message, _fontSize);
  _notKanjiInterpretar->Interpret(_message, _fontSize);
  _kanjiInterpretar->GetText().SetReading("");
  _notKanjiInterpretar->GetText().SetReading(_message);
}

void KelmoTextHandler::SetMessage(std::string message, float fontSize) {
  // Set first, because the other overload draws with the stored size.
  _fontSize = fontSize;
  SetMessage(std::move(message));
}

}  // namespace KELMO_APP::UI
