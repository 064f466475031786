/*
 * Fills and refills the record of what an interaction allows. The constructor and Data::ChangeData
 * both go through Assign, so a field is set the same way at creation and on a change. Data creates
 * one shared record and later rewrites that same object, so holders of the pointer see new values
 * without fetching it again. ChangeData announces them through OnChanged, while the record's own
 * setters raise nothing.
 */
#include "game/game_state/ContiniousPermissions.h"

namespace MainGame {

ContiniousPermissions::ContiniousPermissions(MainGame::PlayerLock playerLock, IReturnable* returnable,
                                             IActing* acting, Character::IMovable* movable,
                                             bool canAntagonistWatch, bool isAntagonistEnabled,
                                             bool cutsceneWithMusic, bool cutsceneWithoutMusic,
                                             bool canInteract, bool canMoveCamera, bool canInteractItem,
                                             bool stopPhrase, bool canPause, bool showCursor,
                                             bool showReturnButton) {
    Assign(playerLock, returnable, acting, movable, canAntagonistWatch, isAntagonistEnabled,
           cutsceneWithMusic, cutsceneWithoutMusic, canInteract, canMoveCamera, canInteractItem, stopPhrase,
           canPause, showCursor, showReturnButton);
}

// Replaces the whole record and merges nothing. The eleven bools stand side by side, so two
// swapped arguments still compile: keep the order identical in every parameter list and forwarding
// call.
void ContiniousPermissions::Assign(MainGame::PlayerLock playerLock, IReturnable* returnable, IActing* acting,
                                   Character::IMovable* movable, bool canAntagonistWatch,
                                   bool isAntagonistEnabled, bool cutsceneWithMusic,
                                   bool cutsceneWithoutMusic, bool canInteract, bool canMoveCamera,
                                   bool canInteractItem, bool stopPhrase, bool canPause, bool showCursor,
                                   bool showReturnButton) {
    _playerLock = playerLock;
    // Null is meaningful for these three pointers: CanReturn, CanAction and CanMove answer from
    // it, and Back, Action and Move then do nothing.
    _returnable = returnable;
    _acting = acting;
    _movable = movable;
    _canAntagonistWatch = canAntagonistWatch;
    _isAntagonistEnabled = isAntagonistEnabled;
    _cutsceneWithMusic = cutsceneWithMusic;
    _cutsceneWithoutMusic = cutsceneWithoutMusic;
    _canInteract = canInteract;
    _canMoveCamera = canMoveCamera;
    _canInteractItem = canInteractItem;
    // In the parameter lists stopPhrase comes before canPause, though the fields are declared the
    // other way round.
    _stopPhrase = stopPhrase;
    _canPause = canPause;
    _showCursor = showCursor;
    _showReturnButton = showReturnButton;
}

ContiniousPermissions::Data::Data(MainGame::PlayerLock playerLock, IReturnable* returnable, IActing* acting,
                                  Character::IMovable* movable, bool canAntagonistWatch,
                                  bool isAntagonistEnabled, bool cutsceneWithMusic, bool cutsceneWithoutMusic,
                                  bool canInteract, bool canMoveCamera, bool canInteractItem, bool stopPhrase,
                                  bool canPause, bool showCursor, bool showReturnButton)
    : Permissions(std::make_shared<ContiniousPermissions>(
          playerLock, returnable, acting, movable, canAntagonistWatch, isAntagonistEnabled, cutsceneWithMusic,
          cutsceneWithoutMusic, canInteract, canMoveCamera, canInteractItem, stopPhrase, canPause, showCursor,
          showReturnButton)) {}

// An omitted argument goes back to its default instead of keeping its value: a record made with
// showCursor true and then changed with only a playerLock ends with showCursor false and no
// returnable, acting or movable.
void ContiniousPermissions::Data::ChangeData(MainGame::PlayerLock playerLock, IReturnable* returnable,
                                             IActing* acting, Character::IMovable* movable,
                                             bool canAntagonistWatch, bool isAntagonistEnabled,
                                             bool cutsceneWithMusic, bool cutsceneWithoutMusic,
                                             bool canInteract, bool canMoveCamera, bool canInteractItem,
                                             bool stopPhrase, bool canPause, bool showCursor,
                                             bool showReturnButton) {
    Permissions->Assign(playerLock, returnable, acting, movable, canAntagonistWatch, isAntagonistEnabled,
                        cutsceneWithMusic, cutsceneWithoutMusic, canInteract, canMoveCamera, canInteractItem,
                        stopPhrase, canPause, showCursor, showReturnButton);
    // Raised last, so listeners read the complete new record. Assign leaves OnChanged alone, so
    // subscriptions survive the rewrite.
    Permissions->OnChanged.Invoke();
}

}  // namespace MainGame
