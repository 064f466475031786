/*
 * Declares the sewerage's two states, of which only the first has behaviour. SewerageStart takes
 * its trigger, cutscenes and teleport point from content and the antagonist's abilities by
 * injection, and joins them in one routine that a single trigger entry sets off.
 */
#pragma once
// The sewerage's story: Start keeps the antagonist's abilities locked until the player walks into the
// meeting; the meeting moves the location to Default.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/composition/plots/BaseState.h"
#include "game/game_state/LocationStates.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame::States {

using GameProgress::SewerageState;

class SewerageStart final : public BaseState<SewerageState> {
public:
    static void Describe(engine::Fields<SewerageStart>& f);
    // Needed before OnInitialize, which locks the abilities through this pointer without a null
    // check.
    void Inject(std::shared_ptr<AntagonistBrain::AntagonistAbilities> antagonistAbilities) {
        _antagonistAbilities = std::move(antagonistAbilities);
    }

    engine::Ref<Interaction::PlayerTrigger> _playerTrigger;
    engine::Ref<Cutscenes::CutScenePlayer> _cutScenePlayer;
    // Played in place of `_cutScenePlayer` when the abilities are active as the meeting begins.
    engine::Ref<Cutscenes::CutScenePlayer> _cutScenePlayerAlternative;
    engine::Ref<engine::Transform> _antagonistTeleport;

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEnter();
    engine::Task<> MeetingSequence();

    std::shared_ptr<AntagonistBrain::AntagonistAbilities> _antagonistAbilities;
    // Set at the first accepted entry and never reset.
    bool _meetingStarted = false;
    engine::Subscription _entered;
};

class SewerageDefault final : public BaseState<SewerageState> {
public:
    static void Describe(engine::Fields<SewerageDefault>& f) { f.Base<BaseState<SewerageState>>(); }

protected:
    void OnInitialize() override;
};

}  // namespace MainGame::States
