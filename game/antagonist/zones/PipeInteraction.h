#pragma once
// The pipe over the pit: used once, when the scene has made it usable, it switches the antagonist off for
// its cutscene and environment animation, then puts it down at one of its teleport points and sets it to
// look around. An antagonist already switched off is left off and where it is. Until the pipe is usable
// the pit's own interaction object stands in its place: that object is shown exactly while the pipe is
// unavailable, however its availability changes.
//
// After a load, whatever its saved state, the pipe is unusable until the scene switches it on
// (SetActive(true)); used, it stays Disposed and cannot be used again.
//
//   {"type": "PipeInteraction", "_environmentTrack": "Pit/PipeFall:DefaultCutScene",
//    "_controlTrack": "Pit/PipeCutscene:CutScenePlayer", "_pitInteraction": "Pit/PitInteraction",
//    "_teleportPoints": ["Pit/AntagonistOut"], "_successEvents": [...], "_endAnimationEvents": [...]}

#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/IActivatable.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::AntagonistBrain {
class Antagonist;
}

namespace MainGame::Interaction {

class PipeInteraction final : public DisposeInteraction, public IActivatable {
public:
    HUSH_CLONABLE(PipeInteraction)
    static void Describe(engine::Fields<PipeInteraction>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_environmentTrack", &PipeInteraction::_environmentTrack)
            .Ref("_controlTrack", &PipeInteraction::_controlTrack)
            .Ref("_pitInteraction", &PipeInteraction::_pitInteraction)
            .Ref("_teleportPoints", &PipeInteraction::_teleportPoints)
            .Field("_successEvents", &PipeInteraction::_successEvents)
            .Field("_endAnimationEvents", &PipeInteraction::_endAnimationEvents);
    }

    struct Parts {
        engine::Ref<Animations::TimelineAnimation> environmentTrack;
        engine::Ref<Cutscenes::CutScenePlayer> controlTrack;
        engine::Ref<engine::GameObject> pitInteraction;
        std::vector<engine::Ref<engine::Transform>> teleportPoints;
        Events::EventList successEvents;
        Events::EventList endAnimationEvents;
    };

    PipeInteraction() = default;
    explicit PipeInteraction(Parts parts)
        : _environmentTrack(std::move(parts.environmentTrack)),
          _controlTrack(std::move(parts.controlTrack)),
          _pitInteraction(std::move(parts.pitInteraction)),
          _teleportPoints(std::move(parts.teleportPoints)),
          _successEvents(std::move(parts.successEvents)),
          _endAnimationEvents(std::move(parts.endAnimationEvents)) {}
    // A copy has the settings, no antagonist and no run.
    PipeInteraction(const PipeInteraction& other)
        : DisposeInteraction(other),
          _environmentTrack(other._environmentTrack),
          _controlTrack(other._controlTrack),
          _pitInteraction(other._pitInteraction),
          _teleportPoints(other._teleportPoints),
          _successEvents(other._successEvents),
          _endAnimationEvents(other._endAnimationEvents) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Called by the container; also applies the editor availability (the interactable's own injection).
    void Construct(std::shared_ptr<AntagonistBrain::Antagonist> antagonist);

    // Usable or not; the pit's interaction object shows exactly while it is not.
    void SetActive(bool active) override;

protected:
    // Used up, the success events, then the routine (not awaited).
    void OnInteract(Character::Player& actor) override;
    // Applies the new state at once.
    void OnMoveToState() override { Initialize(); }
    // Both: the environment animation stopped and the pipe unusable.
    void OnAvailableInitialize() override { StopAndLock(); }
    void OnDisposeInitialize() override { StopAndLock(); }
    void OnAvailableChange() override;
    void OnDestroy() override;

private:
    void StopAndLock();
    // The scenes, the antagonist put down and looking around again (unless it was off already), the end
    // events. A run is never cut short in the scene, not even by a later use; it ends only with the pipe,
    // which would otherwise drive the antagonist from a destroyed object. engine::InvalidOperationException
    // before Construct.
    engine::Task<> PlayAnimation(engine::CancellationToken token);
    // The antagonist at one of the teleport points, drawn from the shared generator; none: where it is.
    void TeleportAntagonist();

    engine::Ref<Animations::TimelineAnimation> _environmentTrack;
    engine::Ref<Cutscenes::CutScenePlayer> _controlTrack;
    engine::Ref<engine::GameObject> _pitInteraction;
    std::vector<engine::Ref<engine::Transform>> _teleportPoints;
    Events::EventList _successEvents;
    Events::EventList _endAnimationEvents;
    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
    // Renewed on use, cancelled when the pipe goes; the run does not read it (see PlayAnimation).
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

}  // namespace MainGame::Interaction
