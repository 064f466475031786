#pragma once
// The barn escape place: the player wakes locked in, with a fake door that only answers with its own
// events. Something thrown into the trigger cuts the electricity once per abduction: the electricity
// events run, the real door becomes usable and the fake one goes.
//
//   {"type": "BarnAbduction", "_playerPoint": "Barn/Player", "_antagonistTeleport": ["Barn/Antagonist"],
//    "_events": [...], "_wakeCutscene": "Barn:CutScenePlayer", "_fakeDoor": "Barn/Fake:FakeInteraction",
//    "_door": "Barn/Door:SingleOpenDoor", "_projectileTrigger": "Barn/Fuse:ProjectileTrigger",
//    "_disableElectricityEvents": [...]}

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/restore/BaseRestore.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/SingleOpenDoor.h"

namespace MainGame {

class BarnAbduction final : public BaseRestore, public IRestoreBehaviourOf<AbductionType> {
public:
    HUSH_CLONABLE(BarnAbduction)
    static void Describe(engine::Fields<BarnAbduction>& f) {
        f.Base<BaseRestore>()
            .Ref("_wakeCutscene", &BarnAbduction::_wakeCutscene)
            .Ref("_fakeDoor", &BarnAbduction::_fakeDoor)
            .Ref("_door", &BarnAbduction::_door)
            .Ref("_projectileTrigger", &BarnAbduction::_projectileTrigger)
            .Field("_disableElectricityEvents", &BarnAbduction::_disableElectricityEvents);
    }

    struct Parts {
        engine::Ref<Cutscenes::CutScenePlayer> wakeCutscene;
        engine::Ref<Interaction::FakeInteraction> fakeDoor;
        engine::Ref<Interaction::SingleOpenDoor> door;
        engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> projectileTrigger;
        Events::EventList disableElectricityEvents;
    };

    BarnAbduction() = default;
    BarnAbduction(engine::Ref<engine::Transform> playerPoint,
                  std::vector<engine::Ref<engine::Transform>> antagonistTeleport, Events::EventList events,
                  Parts parts)
        : BaseRestore(std::move(playerPoint), std::move(antagonistTeleport), std::move(events)),
          _wakeCutscene(std::move(parts.wakeCutscene)),
          _fakeDoor(std::move(parts.fakeDoor)),
          _door(std::move(parts.door)),
          _projectileTrigger(std::move(parts.projectileTrigger)),
          _disableElectricityEvents(std::move(parts.disableElectricityEvents)) {}
    // A copy has the settings and no subscription; it starts locked.
    BarnAbduction(const BarnAbduction& other)
        : BaseRestore(other),
          _wakeCutscene(other._wakeCutscene),
          _fakeDoor(other._fakeDoor),
          _door(other._door),
          _projectileTrigger(other._projectileTrigger),
          _disableElectricityEvents(other._disableElectricityEvents) {}
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] AbductionType Type() const override { return AbductionType::Barn; }
    [[nodiscard]] bool IsUnlocked() const { return _isUnlocked; }

    // The fake door becomes unavailable.
    void Initialize() override;
    // Something thrown hit the trigger: only the first time after an abduction does it unlock.
    void UnlockDoor(Interaction::IThrowable& throwable);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Locks the barn again (the real door closed and unusable, the fake one usable), then the wake-up
    // cutscene (engine::InvalidOperationException without one) and, unless cancelled, the events.
    engine::Task<> OnRestore(engine::CancellationToken token, const Events::EventList& events) override;

private:
    // The real door back to Available: usable and closed.
    void ResetDoor();

    engine::Ref<Cutscenes::CutScenePlayer> _wakeCutscene;
    engine::Ref<Interaction::FakeInteraction> _fakeDoor;
    engine::Ref<Interaction::SingleOpenDoor> _door;
    engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> _projectileTrigger;
    Events::EventList _disableElectricityEvents;
    bool _isUnlocked = false;
    engine::Subscription _projectileEnter;
};

}  // namespace MainGame
