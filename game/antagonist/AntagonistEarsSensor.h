#pragma once
// The antagonist's hearing: turns the player's steps and the world's noises into OnHearSound. A scene
// service, bound once, created eagerly and disposed by the scene container; noise sources of the scene
// report to it with their own radius and priority.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/HearableSound.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame {
class CheckVolume;
}
namespace MainGame::Character {
class Player;
}

namespace MainGame::AntagonistBrain {

class AntagonistStats;

class AntagonistEarsSensor final : public engine::IDisposable {
public:
    // Listens to the player's steps and climbing steps. `antagonist` is a scene component of the antagonist
    // and may be destroyed first: then nothing is heard. Throws engine::ArgumentNullException for a missing
    // service.
    AntagonistEarsSensor(std::shared_ptr<Character::Player> player, AntagonistBody& antagonist,
                         std::shared_ptr<AntagonistStats> stats, std::shared_ptr<CheckVolume> checkVolume);
    ~AntagonistEarsSensor() override;
    AntagonistEarsSensor(const AntagonistEarsSensor&) = delete;
    AntagonistEarsSensor& operator=(const AntagonistEarsSensor&) = delete;

    engine::Event<HearableSound> OnHearSound;

    // A player's step (a climbing step too), priority 1 at the player's position. Heard only while the
    // antagonist may see the player (never on Ghost), the player is not crouching and not inside a
    // MuteSteps zone, and the player stands strictly closer than HearDistance to the body's own position.
    void HearStep();

    // A noise of the world, heard on every difficulty whatever the player does, when the antagonist's agent
    // stands strictly closer than `soundRadius` to `position`: logs it and raises OnHearSound.
    void HearSound(float soundRadius, int priority, engine::Vector3 position);

    // Whether `position` lies inside a MuteSteps zone.
    [[nodiscard]] bool CheckMuted(const engine::Vector3& position) const;

    void Dispose() override;

private:
    std::shared_ptr<AntagonistStats> _stats;
    std::shared_ptr<Character::Player> _player;
    engine::Ref<AntagonistBody> _antagonist;
    std::shared_ptr<CheckVolume> _checkVolume;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::AntagonistBrain
