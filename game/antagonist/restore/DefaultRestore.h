#pragma once
// A restore place with a wake-up cutscene (where steam or a fan leaves the player).
//
//   {"type": "DefaultRestore", "_playerPoint": "SteamRestore/Player", "_antagonistTeleport": [...],
//    "_events": [...], "_cutscene": "SteamRestore:CutScenePlayer"}

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/restore/BaseRestore.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"

namespace MainGame {

class DefaultRestore final : public BaseRestore {
public:
    HUSH_CLONABLE(DefaultRestore)
    static void Describe(engine::Fields<DefaultRestore>& f) {
        f.Base<BaseRestore>().Ref("_cutscene", &DefaultRestore::_cutscene);
    }

    DefaultRestore() = default;
    DefaultRestore(engine::Ref<engine::Transform> playerPoint,
                   std::vector<engine::Ref<engine::Transform>> antagonistTeleport, Events::EventList events,
                   engine::Ref<Cutscenes::CutScenePlayer> cutscene)
        : BaseRestore(std::move(playerPoint), std::move(antagonistTeleport), std::move(events)),
          _cutscene(std::move(cutscene)) {}
    DefaultRestore(const DefaultRestore& other) : BaseRestore(other), _cutscene(other._cutscene) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    // Plays the cutscene (engine::InvalidOperationException without one), then the events unless cancelled.
    engine::Task<> OnRestore(engine::CancellationToken token, const Events::EventList& events) override;

private:
    engine::Ref<Cutscenes::CutScenePlayer> _cutscene;
};

}  // namespace MainGame
