#pragma once
// The contract of continuous interactions (hiding, a close look, a device: anything that holds the player
// for a while) and the record of what is allowed while one runs.

#include <memory>

#include "engine/core/Event.h"
#include "game/game_state/IMovable.h"
#include "game/game_state/PlayerLock.h"

namespace MainGame {

class IReturnable {
public:
    virtual ~IReturnable() = default;
    virtual void Back() = 0;
};

class IActing {
public:
    virtual ~IActing() = default;
    virtual void Action() = 0;
};

// The references are the interaction's own parts (often the interaction itself); the record never outlives
// its interaction, so it does not own them.
class ContiniousPermissions final : public IReturnable, public IActing, public Character::IMovable {
public:
    class Data;

    explicit ContiniousPermissions(MainGame::PlayerLock playerLock = MainGame::PlayerLock::LockFull,
                                   IReturnable* returnable = nullptr, IActing* acting = nullptr,
                                   Character::IMovable* movable = nullptr, bool canAntagonistWatch = true,
                                   bool isAntagonistEnabled = true, bool cutsceneWithMusic = false,
                                   bool cutsceneWithoutMusic = false, bool canInteract = false,
                                   bool canMoveCamera = false, bool canInteractItem = false,
                                   bool stopPhrase = false, bool canPause = false, bool showCursor = false,
                                   bool showReturnButton = true);

    // Raised after Data::ChangeData has rewritten the record.
    engine::Event<> OnChanged;

    void Back() override {
        if (_returnable) _returnable->Back();
    }
    void Action() override {
        if (_acting) _acting->Action();
    }
    void Move(float forward, float side) override {
        if (_movable) _movable->Move(forward, side);
    }

    [[nodiscard]] bool CanReturn() const { return _returnable != nullptr; }
    [[nodiscard]] bool CanAction() const { return _acting != nullptr; }
    [[nodiscard]] bool CanMove() const { return _movable != nullptr; }

    [[nodiscard]] bool CanAntagonistWatch() const { return _canAntagonistWatch; }
    void SetCanAntagonistWatch(bool value) { _canAntagonistWatch = value; }
    [[nodiscard]] bool IsAntagonistEnabled() const { return _isAntagonistEnabled; }
    void SetIsAntagonistEnabled(bool value) { _isAntagonistEnabled = value; }
    [[nodiscard]] bool CutsceneWithMusic() const { return _cutsceneWithMusic; }
    void SetCutsceneWithMusic(bool value) { _cutsceneWithMusic = value; }
    [[nodiscard]] bool CutsceneWithoutMusic() const { return _cutsceneWithoutMusic; }
    void SetCutsceneWithoutMusic(bool value) { _cutsceneWithoutMusic = value; }
    [[nodiscard]] bool CanInteract() const { return _canInteract; }
    void SetCanInteract(bool value) { _canInteract = value; }
    [[nodiscard]] bool CanMoveCamera() const { return _canMoveCamera; }
    void SetCanMoveCamera(bool value) { _canMoveCamera = value; }
    [[nodiscard]] bool CanInteractItem() const { return _canInteractItem; }
    void SetCanInteractItem(bool value) { _canInteractItem = value; }
    [[nodiscard]] bool CanPause() const { return _canPause; }
    void SetCanPause(bool value) { _canPause = value; }
    [[nodiscard]] bool StopPhrase() const { return _stopPhrase; }
    void SetStopPhrase(bool value) { _stopPhrase = value; }
    [[nodiscard]] bool ShowCursor() const { return _showCursor; }
    void SetShowCursor(bool value) { _showCursor = value; }
    [[nodiscard]] bool ShowReturnButton() const { return _showReturnButton; }
    void SetShowReturnButton(bool value) { _showReturnButton = value; }
    [[nodiscard]] MainGame::PlayerLock PlayerLock() const { return _playerLock; }
    void SetPlayerLock(MainGame::PlayerLock value) { _playerLock = value; }

private:
    void Assign(MainGame::PlayerLock playerLock, IReturnable* returnable, IActing* acting,
                Character::IMovable* movable, bool canAntagonistWatch, bool isAntagonistEnabled,
                bool cutsceneWithMusic, bool cutsceneWithoutMusic, bool canInteract, bool canMoveCamera,
                bool canInteractItem, bool stopPhrase, bool canPause, bool showCursor, bool showReturnButton);

    IReturnable* _returnable = nullptr;
    IActing* _acting = nullptr;
    Character::IMovable* _movable = nullptr;
    bool _canAntagonistWatch = true;
    bool _isAntagonistEnabled = true;
    bool _cutsceneWithMusic = false;
    bool _cutsceneWithoutMusic = false;
    bool _canInteract = false;
    bool _canMoveCamera = false;
    bool _canInteractItem = false;
    bool _canPause = false;
    bool _stopPhrase = false;
    bool _showCursor = false;
    bool _showReturnButton = true;
    MainGame::PlayerLock _playerLock = MainGame::PlayerLock::LockFull;
};

// An interaction keeps one Data and hands out Data.Permissions, so holders of the record see later changes.
class ContiniousPermissions::Data {
public:
    explicit Data(MainGame::PlayerLock playerLock = MainGame::PlayerLock::LockFull,
                  IReturnable* returnable = nullptr, IActing* acting = nullptr,
                  Character::IMovable* movable = nullptr, bool canAntagonistWatch = true,
                  bool isAntagonistEnabled = true, bool cutsceneWithMusic = false,
                  bool cutsceneWithoutMusic = false, bool canInteract = false, bool canMoveCamera = false,
                  bool canInteractItem = false, bool stopPhrase = false, bool canPause = false,
                  bool showCursor = false, bool showReturnButton = true);

    // Rewrites the existing record in place (never replaces it), then raises its OnChanged. Note the default
    // of canInteractItem differs from the constructor's.
    void ChangeData(MainGame::PlayerLock playerLock = MainGame::PlayerLock::LockFull,
                    IReturnable* returnable = nullptr, IActing* acting = nullptr,
                    Character::IMovable* movable = nullptr, bool canAntagonistWatch = true,
                    bool isAntagonistEnabled = true, bool cutsceneWithMusic = false,
                    bool cutsceneWithoutMusic = false, bool canInteract = false, bool canMoveCamera = false,
                    bool canInteractItem = true, bool stopPhrase = false, bool canPause = false,
                    bool showCursor = false, bool showReturnButton = true);

    std::shared_ptr<ContiniousPermissions> Permissions;
};

class IPermissive {
public:
    virtual ~IPermissive() = default;
    [[nodiscard]] virtual std::shared_ptr<ContiniousPermissions> Permessions() = 0;
};

class IInterrupting {
public:
    virtual ~IInterrupting() = default;
    engine::Event<> OnInterrupted;
    // Stops at once: the interaction cancels its routine, becomes usable again and raises OnInterrupted
    // (not OnExit).
    virtual void Interrupt() = 0;
};

class IContinuous : public IPermissive, public IInterrupting {
public:
    // Raised when the interaction takes the player and when it lets the player go.
    engine::Event<> OnEnter;
    engine::Event<> OnExit;
};

class IDriving {
public:
    virtual ~IDriving() = default;
    engine::Event<> OnFinish;
    [[nodiscard]] virtual bool IsDriving() const = 0;
};

}  // namespace MainGame
