#pragma once
// The base of restore places: the player wakes at `_playerPoint`, looking straight ahead, and the
// antagonist (unless switched off) is put at one of `_antagonistTeleport`, drawn from the shared
// generator; with no such point it stays where it is. The place's own scene is OnRestore, which runs
// `_events` when it has played.

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/restore/IRestoreBehaviour.h"
#include "game/core/events/IEvent.h"

namespace MainGame::Cutscenes {
class CutScenePlayer;
}

namespace MainGame {

class BaseRestore : public engine::Behaviour, public virtual IRestoreBehaviour {
public:
    static void Describe(engine::Fields<BaseRestore>& f) {
        f.Field("_events", &BaseRestore::_events)
            .Ref("_playerPoint", &BaseRestore::_playerPoint)
            .Ref("_antagonistTeleport", &BaseRestore::_antagonistTeleport);
    }

    void OnCloned(const engine::CloneMap& map) override;

    void Initialize() override {}
    // engine::InvalidOperationException, before anything moves, without a player point.
    void Restore(AntagonistBrain::Antagonist* antagonist, Character::Player& player) final;
    engine::Task<> PlayAnimation(engine::CancellationToken token) final;

protected:
    BaseRestore() = default;
    BaseRestore(engine::Ref<engine::Transform> playerPoint,
                std::vector<engine::Ref<engine::Transform>> antagonistTeleport, Events::EventList events)
        : _events(std::move(events)),
          _playerPoint(std::move(playerPoint)),
          _antagonistTeleport(std::move(antagonistTeleport)) {}
    BaseRestore(const BaseRestore& other)
        : engine::Behaviour(other),
          _events(other._events),
          _playerPoint(other._playerPoint),
          _antagonistTeleport(other._antagonistTeleport) {}

    virtual engine::Task<> OnRestore(engine::CancellationToken token, const Events::EventList& events) = 0;

    // Plays the place's `cutscene`, then runs `events` unless the place was destroyed or the restore
    // cancelled meanwhile. No cutscene is a configuration error: "Restore place <name> has no <missing>".
    engine::Task<> PlayThenInvoke(Cutscenes::CutScenePlayer* cutscene, const char* missing,
                                  engine::CancellationToken token, const Events::EventList& events);

private:
    Events::EventList _events;
    engine::Ref<engine::Transform> _playerPoint;
    std::vector<engine::Ref<engine::Transform>> _antagonistTeleport;
};

}  // namespace MainGame
