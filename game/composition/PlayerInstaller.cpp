#include "game/composition/PlayerInstaller.h"

#include "engine/di/Lifecycle.h"
#include "game/composition/SceneObjects.h"
#include "game/game_state/data/PlayerData.h"
#include "game/items/Backpack.h"
#include "game/items/CharacterInventory.h"
#include "game/player/CameraMotion.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "game/player/gadgets/DropPetard.h"

namespace CompositeRoot {

using namespace MainGame;
using namespace MainGame::Character;
using engine::Resolver;

void PlayerInstaller::InstallBindings() {
    BindPlayer();
}

// The traps the player carries come with the traps area; of the firecrackers, only their explosions so far.

void PlayerInstaller::BindPlayer() {
    Bind<PlayerBody>().AsSingle().FromInstance(Given(_bindings.Body()));
    PlayerBindings* bindings = &_bindings;
    Bind<Items::CharacterInventory>().WithInterfaces<ICharacterInventory>().AsSingle().FromFactory(
        [bindings](Resolver& r) {
            return std::make_shared<Items::CharacterInventory>(r.Resolve<Items::Backpack>(),
                                                               bindings->ItemPoint(), bindings->CameraPoint(),
                                                               r.Resolve<Data::Characters::PlayerData>());
        });
    Bind<Items::Backpack>().AsSingle().FromFactory(
        [](Resolver& r) { return std::make_shared<Items::Backpack>(r.Resolve<Items::BackpackModel>()); });
    Bind<Player>()
        .WithInterfaces<engine::IInitializable, engine::IDisposable, Interaction::IDoorsOpening>()
        .AsSingle()
        .FromFactory([bindings](Resolver& r) {
            auto input = r.Resolve<Input::InputSystem>();
            auto inventory = r.Resolve<ICharacterInventory>();
            auto motion = r.TryResolve<CameraMotion>();
            auto shake = r.Resolve<CameraShake>();
            auto sound = r.Resolve<IPlayerSound>();
            auto phrases = r.Resolve<IPickupPhrases>();
            if (!shake) r.ThrowNull(typeid(CameraShake));
            auto player = std::make_shared<Player>(*input, *bindings, *inventory, motion.get(), *shake,
                                                   *sound, *phrases);
            return Holding(std::move(player), input, inventory, motion, shake, sound, phrases);
        });
    Bind<IPlayerSound>().To<SilentPlayer>().AsSingle();
    Bind<DropPetard>().AsSingle();
}

}  // namespace CompositeRoot
