#include "framework/text/kelmo_text_handler.h"

namespace KELMO_APP::UI {
namespace {

constexpr std::string_view FullWidthBlank = "\u3000";

/// Takes the bytes of the first character off a UTF-8 text.
std::string_view TakeCharacter(std::string_view& text) {
  std::size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return std::exchange(text, text.substr(length)).substr(0, length);
}

/// Every kanji that counts takes three bytes, so any other length may read as 0.
char32_t CodeOf(std::string_view bytes) {
  return bytes.size() == 3 ? (bytes[0] & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F) : 0;
}

template <class Interpretar>
Interpretar& AddLayer(Node& parent, const TextStyle& style) {
  Node& layer = parent.AddChild("Layer").Stretch();
  layer.Add<Text>("", style);
  return layer.Add<Interpretar>();
}

}  // namespace

void KelmoShaderText::Flash() {
  if (GetNode().IsActive()) GetNode().SetActive(false).SetActive(true);
}

void KelmoShaderText::OnDestroy() { KelmoShaderTextObserver::Instance().Unregister(*this); }

void KelmoShaderText::CheckOutlineShader() {
  if (!KelmoShaderTextObserver::IsDefaultUIMaterial(GetText().Style()))
    KelmoShaderTextObserver::Instance().Register(*this);
}

void KelmoShaderTextObserver::Register(KelmoShaderText& text) {
  _subscribers.emplace_back(text);
  _updateShaderReflect.Stop();
  _updateShaderReflect = EveryUpdate().Take(2).Subscribe(*this, [this] { ShaderReflect(); });
}

void KelmoShaderTextObserver::ShaderReflect() const {
  for (const auto& text : _subscribers) text->Flash();
}

void TextInterpretarBase::Interpret(std::string_view message, float fontSize) {
  std::string layer;
  while (!message.empty()) {
    const std::string_view character = TakeCharacter(message);
    if (character == "\n") {
      layer += character;
    } else if (character.size() == 1) {
      layer += character != " " && IsCopyHalfWidthCharacter() ? character : HalfWidthBlankCharacter;
    } else {
      layer += IsCopyDoubleByteCharacter(CodeOf(character)) ? character : FullWidthBlank;
    }
  }
  GetText().SetText(layer).SetFontSize(fontSize);
}

bool TextInterpretarBase::IsKanji(char32_t character) {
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
  _fontSize = fontSize;
  SetMessage(std::move(message));
}

}  // namespace KELMO_APP::UI
