/*
 * Binds the player and what it carries: traps, spray, petards, backpack, inventory and body. Which
 * gadgets are fully bound is decided once, at install time, from the models and pose points the
 * player has; the factories then run later and rely on that decision. They connect in a chain, the
 * gadgets going into the Backpack, the Backpack into the CharacterInventory and that into the
 * Player. Services such as InputSystem, CameraShake and IPickupPhrases are resolved but not bound
 * here, so another installer has to supply them.
 */
#include "game/composition/PlayerInstaller.h"

#include "engine/di/Lifecycle.h"
#include "game/composition/SceneObjects.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/PlayerData.h"
#include "game/items/Backpack.h"
#include "game/items/CharacterInventory.h"
#include "game/items/traps/TrapHandler.h"
#include "game/items/traps/TrapsConfig.h"
#include "game/player/CameraMotion.h"
#include "game/player/CameraShake.h"
#include "game/player/HideBackpack.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "game/player/gadgets/DropPetard.h"
#include "game/player/gadgets/PetardFactory.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/PetardsHandler.h"
#include "game/player/gadgets/SleepingSprayHandler.h"

namespace CompositeRoot {

using namespace MainGame;
using namespace MainGame::Character;
using engine::Resolver;

void PlayerInstaller::InstallBindings() {
    BindTraps();
    BindPlayer();
}

// The gadgets the backpack's charges drive.
void PlayerInstaller::BindTraps() {
    // The scene transfer is optional here, so the handler has to cope with a null one, while the
    // traps factory is required.
    Bind<Traps::TrapHandler>().AsSingle().FromFactory([](Resolver& r) {
        return std::make_shared<Traps::TrapHandler>(r.Resolve<Traps::TrapsFactory>(),
                                                    r.TryResolve<Scenes::SceneTransfer>());
    });
    Bind<Traps::TrapsFactory>().AsSingle().FromFactory([](Resolver& r) {
        return std::make_shared<Traps::TrapsFactory>(r.GetContainer(), r.TryResolve<Traps::TrapsConfig>());
    });
    BindPetards();
    // The lambdas below outlive this call, so they capture plain pointers by value. Nothing here
    // owns the bindings object or the animator: both must live as long as the services built from
    // them.
    PlayerBindings* bindings = &_bindings;
    SprayAnimator* animator = _sprayAnimator;
    if (!animator || !bindings->SprayUpPoint() || !bindings->SprayDownPoint()) {
        // A player without the can: the spray never runs.
        Bind<SleepingSprayHandler>().WithInterfaces<engine::IDisposable>().AsSingle();
        return;
    }
    Bind<SleepingSprayHandler>().WithInterfaces<engine::IDisposable>().AsSingle().FromFactory(
        [bindings, animator](Resolver& r) {
            // A type can be bound and still resolve to null, for instance a settings asset that
            // was left out. The check stops at once with the name of the type, before the null
            // reaches the handler.
            auto config = r.Resolve<SleepingSprayConfig>();
            if (!config) r.ThrowNull(typeid(SleepingSprayConfig));
            auto motion = r.Resolve<CameraMotion>();
            if (!motion) r.ThrowNull(typeid(CameraMotion));
            // The up and down points are read again and dereferenced without a test, relying on
            // the check made at install time. They must not be cleared between the two.
            return std::make_shared<SleepingSprayHandler>(std::move(config), std::move(motion), *animator,
                                                          bindings->SprayParent(), *bindings->SprayUpPoint(),
                                                          *bindings->SprayDownPoint());
        });
}

// The explosions are bound on every player (the antagonist listens to them, and a scripted scene may set one
// off); the box and the flying petards only with a petard box and its poses.
void PlayerInstaller::BindPetards() {
    PlayerBindings* bindings = &_bindings;
    PetardsLauncher* launcher = _petardsLauncher;
    // All three parts are needed. With a launcher and an up point but no down point, withBox is
    // false: DropPetard is built without arguments, PetardFactory and PetardsHandler stay unbound,
    // and the backpack receives a null petards handler.
    const bool withBox = launcher && bindings->PetardsUpPoint() && bindings->PetardsDownPoint();
    Bind<DropPetard>().WithInterfaces<engine::IDisposable>().AsSingle().FromFactory([withBox](Resolver& r) {
        // Without a box the camera motion is not even looked up, and a box without camera motion
        // gives the same plain DropPetard. Only past this test does the config become mandatory.
        auto motion = withBox ? r.TryResolve<CameraMotion>() : nullptr;
        if (!motion) return std::make_shared<DropPetard>();
        auto config = r.Resolve<PetardsConfig>();
        if (!config) r.ThrowNull(typeid(PetardsConfig));
        // PetardFactory is bound only with a box, which is certain here because motion is null
        // without one.
        return std::make_shared<DropPetard>(std::move(config), r.Resolve<PetardFactory>(), *motion);
    });
    if (!withBox) return;
    Bind<PetardFactory>().AsSingle().FromFactory([bindings](Resolver& r) {
        auto config = r.Resolve<PetardsConfig>();
        if (!config) r.ThrowNull(typeid(PetardsConfig));
        return std::make_shared<PetardFactory>(std::move(config), bindings->ItemPoint());
    });
    Bind<PetardsHandler>().WithInterfaces<engine::IDisposable>().AsSingle().FromFactory(
        [bindings, launcher](Resolver& r) {
            auto config = r.Resolve<PetardsConfig>();
            if (!config) r.ThrowNull(typeid(PetardsConfig));
            // Resolves the same single DropPetard that is bound above, so listeners to its
            // explosions and this handler share one object.
            return std::make_shared<PetardsHandler>(
                std::move(config), r.Resolve<DropPetard>(), r.TryResolve<CameraMotion>(), *launcher,
                bindings->PetardsParent(), *bindings->PetardsUpPoint(), *bindings->PetardsDownPoint());
        });
}

void PlayerInstaller::BindPlayer() {
    Bind<PlayerBody>().AsSingle().FromInstance(Given(_bindings.Body()));
    PlayerBindings* bindings = &_bindings;
    // Bound under its interface too, because the Player below asks for ICharacterInventory and
    // must get this same single inventory.
    Bind<Items::CharacterInventory>().WithInterfaces<ICharacterInventory>().AsSingle().FromFactory(
        [bindings](Resolver& r) {
            return std::make_shared<Items::CharacterInventory>(r.Resolve<Items::Backpack>(),
                                                               bindings->ItemPoint(), bindings->CameraPoint(),
                                                               r.Resolve<Data::Characters::PlayerData>());
        });
    Bind<Items::Backpack>().AsSingle().FromFactory([bindings](Resolver& r) {
        // The spray handler is bound in both branches of BindTraps, so it can be required. The
        // petards handler exists only with a box, hence TryResolve and a possible null.
        return std::make_shared<Items::Backpack>(
            r.Resolve<Items::BackpackModel>(), r.Resolve<Traps::TrapHandler>(),
            r.Resolve<SleepingSprayHandler>(), r.TryResolve<PetardsHandler>(), bindings->ItemPoint(),
            bindings->CameraPoint());
    });
    Bind<Player>()
        .WithInterfaces<engine::IInitializable, engine::IDisposable, Interaction::IDoorsOpening>()
        .AsSingle()
        .FromFactory([bindings](Resolver& r) {
            auto input = r.Resolve<Input::InputSystem>();
            auto inventory = r.Resolve<ICharacterInventory>();
            // Camera motion may be absent and is passed as a pointer. The shake is passed by
            // reference, so a null one has to be refused before it is dereferenced.
            auto motion = r.TryResolve<CameraMotion>();
            auto shake = r.Resolve<CameraShake>();
            auto sound = r.Resolve<IPlayerSound>();
            auto phrases = r.Resolve<IPickupPhrases>();
            if (!shake) r.ThrowNull(typeid(CameraShake));
            auto player = std::make_shared<Player>(*input, *bindings, *inventory, motion.get(), *shake,
                                                   *sound, *phrases);
            // Player is given references and one raw pointer, none of which keeps its target
            // alive. The shared pointers go to Holding along with the player so that these
            // services last as long as it does.
            return Holding(std::move(player), input, inventory, motion, shake, sound, phrases);
        });
    Bind<IPlayerSound>().To<SilentPlayer>().AsSingle();
    // Tested at install time: a player without a backpack point gets no binding at all, and then
    // neither CameraMotion nor ContinuousControl is demanded on its behalf.
    if (engine::Transform* backpack = bindings->BackpackPoint()) {
        // Nothing asks for it: it lives for the scene to tilt the backpack during continuous interactions.
        Bind<HideBackpack>().WithInterfaces<engine::IDisposable>().AsSingle().NonLazy().FromFactory(
            [backpack](Resolver& r) {
                auto motion = r.Resolve<CameraMotion>();
                if (!motion) r.ThrowNull(typeid(CameraMotion));
                auto continuous = r.Resolve<ContinuousControl>();
                if (!continuous) r.ThrowNull(typeid(ContinuousControl));
                // As with the player, the constructor takes references, so the shared pointers are
                // passed on beside the object.
                return Holding(std::make_shared<HideBackpack>(*motion, *continuous, *backpack), motion,
                               continuous);
            });
    }
}

}  // namespace CompositeRoot
