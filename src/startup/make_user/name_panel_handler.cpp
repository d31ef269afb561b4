#include "startup/make_user/name_panel_handler.h"

#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::MakeUser {

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    characters.emplace_back(text.begin(), std::find_if_not(text.begin() + 1, text.end(), isContinuation));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

void NamePanelHandler::OnCreate() {
  const UserProperty& user = UserInformation::Property();
  if (!user._haveFinishedTutorial) return;
  for (const std::string_view character : SplitCharacters(user._userName)) AddCharacter(character);
}

void NamePanelHandler::AddOneCharacter(std::string_view character) {
  if (AddCharacter(character)) SoundPlayer::PlayOK();
}

bool NamePanelHandler::AddCharacter(std::string_view character) {
  if (_index == _nicknames.size()) return false;
  _nicknames[_index++]->SetText(character);
  return true;
}

void NamePanelHandler::DeleteOneCharacter() {
  if (_index == 0) return;
  SoundPlayer::PlayCancel();
  _nicknames[--_index]->SetText("");
}

std::string NamePanelHandler::GetNickname() const {
  std::string name;
  for (const auto& slot : _nicknames) name += slot->GetText();
  return name;
}

}  // namespace KELMO_APP::Scene::MakeUser
