#pragma once
// The boombox on its table: tapes put into it join the run's collection (BoomboxModel, saved as "Boombox")
// and each use plays the next one in turn as a timeline. Its subtitles show only while the camera is within
// _subsDistance and no dialogue, radio call or continuous interaction runs; the mix takes the "Boombox"
// snapshot while a tape plays in range.
//
//   {"type": "BoomboxInteraction", "_data": "Entities/Boombox", "_boomboxMesh": "Boombox/Mesh",
//    "_canvasFader": "Boombox/Subtitles:CanvasFader", "_timeline": "Boombox/Insert:TimelineAnimation",
//    "_mockup": "Boombox/Mockup", "_startAnimationPoint": "Boombox/Slot",
//    "_soundsTimelines": [{"tape": "BoomboxTapes/Demo", "timeline": "Boombox/Demo:TimelineAnimation"}],
//    "_subsDistance": 6, "_invalidEvents": [...], "_successEvents": [...]}
//
// States: idle; inserting (the mock-up's flight and the insert animation, then the next tape plays);
// playing (_isPlaying). A new tape or the next use cancels the playing one and starts another.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/CanvasFader.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/core/movement/TransformMovement.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/puzzles/TapeConfig.h"

namespace MainGame {
class ContinuousControl;
}
namespace MainGame::Audio {
class ChangeSnapshot;
}
namespace MainGame::Character {
class CameraMotion;
class Player;
}  // namespace MainGame::Character
namespace MainGame::Presentation {
class RadioCall;
}
namespace MainGame::Puzzles {
class BoomboxModel;
}
namespace MainGame::UI {
class Messenger;
}

namespace MainGame::Interaction {

class BoomboxInteraction final : public EnvironmentInteraction {
public:
    // The timeline that plays one tape.
    struct SoundTimeline {
        std::shared_ptr<const Puzzles::TapeConfig> tape;
        engine::Ref<Animations::TimelineAnimation> timeline;

        static void Describe(engine::Fields<SoundTimeline>& f) {
            f.Asset("tape", &SoundTimeline::tape).Ref("timeline", &SoundTimeline::timeline);
        }
    };

    static void Describe(engine::Fields<BoomboxInteraction>& f) {
        f.Base<EnvironmentInteraction>()
            .Ref("_boomboxMesh", &BoomboxInteraction::_boomboxMesh)
            .Ref("_canvasFader", &BoomboxInteraction::_canvasFader)
            .Ref("_timeline", &BoomboxInteraction::_timeline)
            .Ref("_mockup", &BoomboxInteraction::_mockup)
            .Ref("_startAnimationPoint", &BoomboxInteraction::_startAnimationPoint)
            .Field("_soundsTimelines", &BoomboxInteraction::_soundsTimelines)
            .Field("_subsDistance", &BoomboxInteraction::_subsDistance)
            .Field("_invalidEvents", &BoomboxInteraction::_invalidEvents)
            .Field("_successEvents", &BoomboxInteraction::_successEvents);
    }

    BoomboxInteraction();
    // The editor data; the copy has its own token and no tape playing.
    BoomboxInteraction(const BoomboxInteraction& other);
    HUSH_CLONABLE(BoomboxInteraction)
    void OnCloned(const engine::CloneMap& map) override;

    // Every service is required (ArgumentNullException); the camera's transform is the camera motion's
    // camera.
    void Construct(std::shared_ptr<Puzzles::BoomboxModel> boomboxModel,
                   std::shared_ptr<UI::Messenger> messenger,
                   std::shared_ptr<ContinuousControl> continuousControl,
                   std::shared_ptr<Presentation::RadioCall> radioCall,
                   std::shared_ptr<Character::CameraMotion> cameraMotion,
                   std::shared_ptr<Audio::ChangeSnapshot> changeSnapshot);

    // Called by the tape item: the tape joins the collection, flies into the slot and the next tape plays.
    // A tape the game's set lacks (the model logs it) or a missing one changes nothing.
    void AddTape(std::shared_ptr<const Puzzles::TapeConfig> tapeData, Character::Player& actor);
    // Plays the tape's timeline, cancelling the one playing; a tape without a timeline is skipped.
    void PlayTape(const std::shared_ptr<const Puzzles::TapeConfig>& tapeConfig);

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] bool IsInRange() const { return _isInRange; }
    [[nodiscard]] bool ActiveState() const { return _activeState; }
    [[nodiscard]] Animations::TimelineAnimation* CurrentTimeline() const { return _currentTimeline.Get(); }

protected:
    void OnInteract(Character::Player& actor) override;
    void OnAvailableChange() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> InsertRoutine();
    engine::Task<> PlayRoutine(engine::CancellationToken token);
    [[nodiscard]] Animations::TimelineAnimation* FindTimeline(const Puzzles::TapeConfig& tape) const;
    [[nodiscard]] float CameraDistance() const;
    [[nodiscard]] bool ComputeActiveState() const;
    void PermissionsChanged();
    void FadeCanvas(float alpha);
    void Listen();

    engine::Ref<engine::GameObject> _boomboxMesh;
    engine::Ref<Animations::CanvasFader> _canvasFader;
    engine::Ref<Animations::TimelineAnimation> _timeline;
    engine::Ref<engine::Transform> _mockup;
    engine::Ref<engine::Transform> _startAnimationPoint;
    std::vector<SoundTimeline> _soundsTimelines;
    float _subsDistance = 0;
    Events::EventList _invalidEvents;
    Events::EventList _successEvents;
    std::shared_ptr<Puzzles::BoomboxModel> _boomboxModel;
    std::shared_ptr<UI::Messenger> _messenger;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<Presentation::RadioCall> _radioCall;
    std::shared_ptr<Audio::ChangeSnapshot> _changeSnapshot;
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Ref<Animations::TimelineAnimation> _currentTimeline;
    Extensions::Async::AsyncExtensions::Source _token;
    std::unique_ptr<Presentation::TransformMovement> _movement;
    bool _isInRange = false;
    bool _activeState = false;
    bool _isPlaying = false;
    std::vector<engine::Subscription> _listening;
};

}  // namespace MainGame::Interaction
