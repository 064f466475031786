#pragma once
// A noise source for the antagonist's hearing (scene component and scene event action). Collision-effect
// triggers that hold one run it for every contact, so that collisions make noises the antagonist hears.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/IEvent.h"

namespace MainGame::AntagonistBrain {
class AntagonistEarsSensor;
}

namespace MainGame::Events {

class HearableSoundBehaviour final : public engine::Behaviour, public IEvent {
public:
    static void Describe(engine::Fields<HearableSoundBehaviour>& f) {
        f.Field("_soundRadius", &HearableSoundBehaviour::_soundRadius)
            .Field("_soundPriority", &HearableSoundBehaviour::_soundPriority);
    }

    explicit HearableSoundBehaviour(float soundRadius = 5, int soundPriority = 0)
        : _soundRadius(soundRadius), _soundPriority(soundPriority) {}

    void Construct(AntagonistBrain::AntagonistEarsSensor& antagonistEars) {
        _antagonistEars = &antagonistEars;
    }

    // Reports a noise of `_soundRadius` and `_soundPriority` at this object's world position; always true.
    // Before Construct: inside a physics message it logs an error (and is still true), elsewhere it throws
    // InvalidOperationException.
    bool TryInvoke() override;

private:
    float _soundRadius = 5;  // world units
    int _soundPriority = 0;
    // A scene service: outlives the scene's objects.
    AntagonistBrain::AntagonistEarsSensor* _antagonistEars = nullptr;
};

}  // namespace MainGame::Events
