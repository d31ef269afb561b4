/*
 * Keeps the name as text in the slot labels, with _index as the count of filled ones: slots before
 * it hold a character and the rest are empty.
 */
#include "startup/make_user/name_panel_handler.h"

#include "data/user/user_information.h"
#include "engine/core/utf8.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::MakeUser {

void NamePanelHandler::OnCreate() {
  const UserProperty& user = UserInformation::Property();
  // A player who has not finished the tutorial starts with empty slots.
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
  // Empty slots add nothing, so the join needs no stop at _index.
  for (const auto& slot : _nicknames) name += slot->GetText();
  return name;
}

}  // namespace KELMO_APP::Scene::MakeUser
