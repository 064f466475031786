#pragma once
// The antagonist's transformed ("electric") form: the electric skin, the electric traps it leaves behind,
// the path teleport, the alternative voice and the proximity indicator, switched together. Whether the form
// is on is remembered across scenes and reloads in the cross-scene record (its entry "IsAbilitiesActive"),
// so a scene entered with it on starts with it on as soon as the container initialises.
//
// A lock switches the form off for the scene without forgetting it; the unlock switches it back on. A wish
// made while locked is remembered and takes effect at the unlock.
//
// One per gameplay scene, initialised by the scene's container.

#include <memory>

#include "engine/di/Lifecycle.h"
#include "engine/json/RecordFields.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame::Serialization {
class CrossSceneProgress;
}
namespace MainGame::Traps {
class ElectricTrapActivator;
class PlayerWallsActivator;
}  // namespace MainGame::Traps

namespace MainGame::AntagonistBrain {

class AntagonistIndicator;
class AntagonistSound;
class PathTeleport;

class AntagonistAbilities final : public engine::IInitializable {
public:
    // The saved record, the cross-scene entry of its own type.
    struct SerializedData {
        bool IsAbilitiesActive = false;

        static void Describe(engine::RecordFields<SerializedData>& f) {
            f.Field("IsAbilitiesActive", &SerializedData::IsAbilitiesActive);
        }
    };
    // The record's name in "CrossSceneSave".
    static constexpr const char* RecordName = "MainGame.AntagonistBrain.AntagonistAbilities.SerializedData";
    // Registers SerializedData with the cross-scene record types under RecordName; safe to call more than
    // once. It must run before a saved game is read, or the saved entry is skipped.
    static void RegisterRecordType();

    // The scene's: the body is the scene's antagonist (a scene component that outlives this); a scene
    // without a proximity sound has no indicator. Takes the record from the cross-scene progress, or stores
    // a new one there (the form off).
    AntagonistAbilities(std::shared_ptr<Traps::PlayerWallsActivator> wallsActivator,
                        std::shared_ptr<Traps::ElectricTrapActivator> trapActivator,
                        std::shared_ptr<PathTeleport> pathTeleport,
                        std::shared_ptr<AntagonistSound> antagonistSound,
                        std::shared_ptr<AntagonistIndicator> indicator, AntagonistBody& antagonistBody,
                        std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress);
    // Only the switch, with nothing to drive and no record (rigs that only read IsActive).
    AntagonistAbilities();

    // Applies the remembered form (unless locked).
    void Initialize() override;
    // Remembers `isActive` in the record and applies it unless locked.
    void SetActiveAbilities(bool isActive);
    // Stores the lock; when the record says on, applies the opposite of the lock.
    void SetLockAbilities(bool isLocked);
    // Applies the form now: on, the electric skin; off, the default skin, every player wall off and every
    // electric trap removed; then the traps' and the teleport's switches, the alternative voice and the
    // indicator follow.
    void SetActiveState(bool isActive);

    // Whether the form is applied now.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    // The remembered wish; false without a record.
    [[nodiscard]] bool IsAbilitiesActive() const {
        return _serializedData && _serializedData->IsAbilitiesActive;
    }

private:
    std::shared_ptr<Traps::PlayerWallsActivator> _wallsActivator;
    std::shared_ptr<Traps::ElectricTrapActivator> _trapActivator;
    std::shared_ptr<PathTeleport> _pathTeleport;
    std::shared_ptr<AntagonistSound> _antagonistSound;
    std::shared_ptr<AntagonistIndicator> _indicator;
    engine::Ref<AntagonistBody> _antagonistBody;
    std::shared_ptr<SerializedData> _serializedData;
    bool _isLocked = false;
    bool _isActive = false;
};

}  // namespace MainGame::AntagonistBrain
