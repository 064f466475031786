#pragma once
// One moving part of a door, gate, hatch or lid: a transform that moves between its start pose (closed) and
// an open pose given as offsets from the start. Doors drive one or more of these together.
//
//   {"type": "Opening", "_target": "Door/Hinge:Transform", "_localPosition": [0, 0, 0],
//    "_localRotation": [0, 95, 0], "_defaultDuration": 0.8}
//
// The start pose is read when the opening is created (Awake, or its first use if that comes earlier), so the
// scene places every opening closed. The event action lists are given in code (Settings).
//
// Each opening has one mover: a timed open or close kills the running one where it stands, and that call's
// await ends too, finishing its own bookkeeping unless its token was cancelled. Callers that reverse a
// movement therefore cancel the running call's token first.

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/core/movement/TransformMovement.h"
#include "game/interaction/IOpening.h"

namespace MainGame::Interaction {

class Opening final : public engine::Behaviour, public IOpening {
public:
    HUSH_CLONABLE(Opening)
    static void Describe(engine::Fields<Opening>& f) {
        f.Ref("_target", &Opening::_target)
            .Field("_localPosition", &Opening::_localPosition)
            .Field("_localRotation", &Opening::_localRotation)
            .Field("_defaultDuration", &Opening::_defaultDuration);
    }

    // The editor data, for openings made in code.
    struct Settings {
        engine::Ref<engine::Transform> target;  // unset: the opening's own transform
        engine::Vector3 localPosition{0, 0, 0};
        engine::Vector3 localRotation{0, 0, 0};  // Euler degrees, applied on top of the start rotation
        float defaultDuration = 0;
        Events::EventList openInteraction;
        Events::EventList closeInteraction;
    };

    Opening() = default;
    explicit Opening(Settings settings);
    // Copies the editor data; the copy takes its own start pose when it is created.
    Opening(const Opening& other);
    ~Opening() override;

    [[nodiscard]] engine::Event<>& OnOpening() override { return _onOpening; }
    [[nodiscard]] engine::Event<>& OnClosed() override { return _onClosed; }
    // True from the start of an open until a close completes with its token uncancelled.
    [[nodiscard]] bool Opened() const override { return _opened; }

    // OnOpening (Opened still as it was), the open actions, Opened = true, then the move to the open pose
    // over `duration` (0: at once). Cancelling `token` stops the move where it stands; the call then ends
    // normally. An error of an action or listener ends the call before anything moves.
    engine::Task<> Open(float duration, engine::CancellationToken token,
                        engine::Ease ease = engine::Ease::Unset);
    engine::Task<> Open(engine::CancellationToken token, engine::Ease ease = engine::Ease::Unset);
    // The close actions, then the move to the start pose. At its end, unless `token` was cancelled: OnClosed
    // (Opened still true), then Opened = false.
    engine::Task<> Close(float duration, engine::CancellationToken token,
                         engine::Ease ease = engine::Ease::Unset);
    engine::Task<> Close(engine::CancellationToken token, engine::Ease ease = engine::Ease::Unset);

    // The swing of later opens: towards `_localRotation` or its negation. The position offset is never
    // mirrored.
    void SetForwardRotation();
    void SetBackwardRotation();
    // Stops the mover and puts the part at its start pose at once: Opened = false, the swing forward again,
    // no event and no action.
    void SetStartPosition();

    void OnCloned(const engine::CloneMap& map) override { map.Remap(_target); }

protected:
    void Awake() override { Create(); }
    void OnDestroy() override;

private:
    // Takes the start pose and makes the mover, once.
    void Create();

    engine::Event<> _onOpening;
    engine::Event<> _onClosed;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _localPosition{0, 0, 0};
    engine::Vector3 _localRotation{0, 0, 0};
    float _defaultDuration = 0;
    Events::EventList _openInteraction;
    Events::EventList _closeInteraction;

    std::unique_ptr<Presentation::TransformMovement> _movement;
    engine::Vector3 _startPosition{0, 0, 0};
    engine::Quaternion _startRotation{1, 0, 0, 0};
    engine::Vector3 _currentRotation{0, 0, 0};
    bool _opened = false;
};

}  // namespace MainGame::Interaction
