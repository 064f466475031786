#pragma once
// A guard in front of doors: the player's interaction opens them only when the guard's rule allows it
// (CanOpen), otherwise it runs the invalid actions. Opening uses the guard up and, after
// `_unlockingDuration` seconds of game time, makes every door usable and unlocks it (Locked to Closed).
// Restored as used: the doors usable and unlocked; restored as unused: the doors unusable and locked.
//
//   {"type": "MedicalRoomDoor", "_doors": ["Door:OpenInteraction"], "_unlockingDuration": 1.5}

#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/OpenInteraction.h"

namespace MainGame::Interaction {

class LockedDoor : public DisposeInteraction {
public:
    static void Describe(engine::Fields<LockedDoor>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_doors", &LockedDoor::_doors)
            .Field("_unlockingDuration", &LockedDoor::_unlockingDuration)
            .Field("_startInteraction", &LockedDoor::_startInteraction)
            .Field("_invalidInteraction", &LockedDoor::_invalidInteraction)
            .Field("_endInteraction", &LockedDoor::_endInteraction);
    }

    // The editor data, for guards made in code.
    struct Settings {
        std::vector<engine::Ref<OpenInteraction>> doors;
        float unlockingDuration = 0;
        Events::EventList startInteraction;
        Events::EventList invalidInteraction;
        Events::EventList endInteraction;
    };

    ~LockedDoor() override;

    void OnCloned(const engine::CloneMap& map) override;

protected:
    LockedDoor() = default;
    explicit LockedDoor(Settings settings);
    LockedDoor(const LockedDoor& other);

    // Whether `player` may open the doors now.
    [[nodiscard]] virtual bool CanOpen(Character::Player& player) = 0;

    void OnInteract(Character::Player& player) override;
    void OnDisposeInitialize() override;
    // The guard's own availability stays as it is.
    void OnAvailableInitialize() override;
    void OnDestroy() override;

private:
    // The start actions, the wait, the doors unlocked in order, the end actions; not awaited.
    engine::Task<> OpenDoor(engine::CancellationToken token);
    void UnlockDoors();

    std::vector<engine::Ref<OpenInteraction>> _doors;
    float _unlockingDuration = 0;
    Events::EventList _startInteraction;
    Events::EventList _invalidInteraction;
    Events::EventList _endInteraction;
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

// A door that never opens for the player: every use runs the invalid actions. Only a restored state
// unlocks it.
class MedicalRoomDoor final : public LockedDoor {
public:
    HUSH_CLONABLE(MedicalRoomDoor)
    static void Describe(engine::Fields<MedicalRoomDoor>& f) { f.Base<LockedDoor>(); }

    MedicalRoomDoor() = default;
    explicit MedicalRoomDoor(Settings settings) : LockedDoor(std::move(settings)) {}
    MedicalRoomDoor(const MedicalRoomDoor& other) : LockedDoor(other) {}

protected:
    [[nodiscard]] bool CanOpen(Character::Player& /*player*/) override { return false; }
};

}  // namespace MainGame::Interaction
