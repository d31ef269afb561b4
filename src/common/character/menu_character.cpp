/*
 * Loads costumes in the background and puts them on the menu character. First loads and later
 * changes share `_latestRequest`: each takes a new number before it waits, and drops its costume
 * if the number has moved on since.
 */
#include "common/character/menu_character.h"

#include "data/user/user_information.h"

namespace KELMO_APP::UI {
namespace {

constexpr CharacterAnimation2d::Frame Idle[] = {{0, 15}, {1, 15}};

}  // namespace

void MenuCharacter::Initialize(std::string costumeId) {
  _isInitialize = false;
  if (_name) _name->SetMessage(UserInformation::Property()._userName);
  Start(SetupPerformanceCharacterAsync(std::move(costumeId)));
}

Task<> MenuCharacter::SetupPerformanceCharacterAsync(std::string costumeId) {
  const int request = ++_latestRequest;
  Costume costume = co_await Costume::LoadOrDefaultAsync(std::move(costumeId), Costume::Use::Menu);
  // If request 2 started while 1 was loading, 1 leaves here without showing the character or
  // firing the subject; 2 does both.
  if (request != _latestRequest) co_return;
  Wear(std::move(costume));
  _character->SetActive(true);
  _isInitialize = true;
  _initializeSubject.Fire();
}

Task<> MenuCharacter::ChangeCostumeAsync(std::string costumeId) {
  if (!_isInitialize) co_return;
  const int request = ++_latestRequest;
  Costume costume = co_await Costume::LoadAsync(std::move(costumeId), Costume::Use::Menu);
  if (request == _latestRequest) Wear(std::move(costume));
}

void MenuCharacter::Wear(Costume costume) {
  _animation->Initialize(std::move(costume.pictures), Idle);
  _changeCharacterSubject.OnNext(costume.bonus);
}

}  // namespace KELMO_APP::UI
