#pragma once
// The ore-cart puzzle: an empty cart is pushed up its sloping track one stop at a time, and let roll down
// to the bottom in one go, where a full cart that started from the top stop breaks the wall. Breaking the
// wall uses the cart up (the saved Disposed state); a cart restored so stands at its final point.
//
//   {"type": "CargoCart", "_cargoStorage": "Cart:CargoStorage", "_cartFinalPoint": "Wall/Through",
//    "_brakeAnimation": "Wall/Break:CutScenePlayer", "_failBrakeAnimation": "Wall/Bump:CutScenePlayer",
//    "_cargoMovement": "Cart:CargoMovement", "_forwardMoveIcon": "Cart/Down", "_backwardMoveIcon": "Cart/Up",
//    "_endDisposeInteraction": [...], "_putInteraction": [...], "_defaultInteraction": [...],
//    "_invalidInteraction": [...], "_lowSpeedFailed": [...], "_lowWeightFailed": [...], "_cantMoveUp": [...]}
//
// Push, Move and PutOre are reached from designers' event lists; the cart's own interaction does nothing.
// During a push the cart and its ore spots are unavailable.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/events/IEvent.h"
#include "game/environment/cargo/CargoMovement.h"
#include "game/environment/cargo/CargoStorage.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

class CargoCart final : public DisposeInteraction {
public:
    HUSH_CLONABLE(CargoCart)
    static void Describe(engine::Fields<CargoCart>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_cargoStorage", &CargoCart::_cargoStorage)
            .Ref("_cartFinalPoint", &CargoCart::_cartFinalPoint)
            .Ref("_brakeAnimation", &CargoCart::_brakeAnimation)
            .Ref("_failBrakeAnimation", &CargoCart::_failBrakeAnimation)
            .Ref("_cargoMovement", &CargoCart::_cargoMovement)
            .Ref("_forwardMoveIcon", &CargoCart::_forwardMoveIcon)
            .Ref("_backwardMoveIcon", &CargoCart::_backwardMoveIcon)
            .Field("_endDisposeInteraction", &CargoCart::_endDisposeInteraction)
            .Field("_putInteraction", &CargoCart::_putInteraction)
            .Field("_defaultInteraction", &CargoCart::_defaultInteraction)
            .Field("_invalidInteraction", &CargoCart::_invalidInteraction)
            .Field("_lowSpeedFailed", &CargoCart::_lowSpeedFailed)
            .Field("_lowWeightFailed", &CargoCart::_lowWeightFailed)
            .Field("_cantMoveUp", &CargoCart::_cantMoveUp);
    }

    CargoCart() = default;
    // Copies the editor data; a running push stays with the original.
    CargoCart(const CargoCart& other);
    ~CargoCart() override;

    // From the player's side of the cart: standing in front (along the model's forward axis) pushes it up,
    // behind lets it roll down, at the side runs `_defaultInteraction`.
    void Push(Character::Player& player);
    // `forwardWeight` > 0: up one stop, otherwise down to the bottom.
    void Move(float forwardWeight);
    // Runs `_putInteraction` when the storage takes the ore.
    void PutOre(Items::Item& item, Character::Player& player);

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnInteract(Character::Player& /*player*/) override {}
    void OnDisposeInitialize() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MoveUp();
    void MoveDown();
    engine::Task<> PushCartUp(engine::CancellationToken token);
    engine::Task<> PushCartDown(engine::CancellationToken token);
    engine::Task<> BrakeWall(engine::CancellationToken token);
    engine::Task<> PlayFailBrake();
    // Unavailable while a push runs: the cart and its ore spots.
    void SetPushing(bool pushing);
    void SetActiveIcons();
    // After a wait: the cart was destroyed meanwhile (or is being destroyed now).
    [[nodiscard]] bool Gone(const engine::ObjectLife& life) const;
    [[nodiscard]] CargoMovement& Movement() const;
    [[nodiscard]] CargoStorage& Storage() const;

    engine::Ref<CargoStorage> _cargoStorage;
    engine::Ref<engine::Transform> _cartFinalPoint;
    engine::Ref<Cutscenes::CutScenePlayer> _brakeAnimation;
    engine::Ref<Cutscenes::CutScenePlayer> _failBrakeAnimation;
    engine::Ref<CargoMovement> _cargoMovement;
    engine::Ref<engine::GameObject> _forwardMoveIcon;
    engine::Ref<engine::GameObject> _backwardMoveIcon;
    Events::EventList _endDisposeInteraction;
    Events::EventList _putInteraction;
    Events::EventList _defaultInteraction;
    Events::EventList _invalidInteraction;
    Events::EventList _lowSpeedFailed;
    Events::EventList _lowWeightFailed;
    Events::EventList _cantMoveUp;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _destroyed = false;
};

}  // namespace MainGame::Interaction
