#pragma once
// The cell doors' rotary code lock: dial segments the player turns by dragging across them, read as
// decimal digits, most significant first. A drag is followed along the world ray of the pressing camera:
// each `_rotateThreshold` of travel along `_inputNormal` (in the world's x-y plane) is one step; dragging
// forward turns the wheel forward and lowers the digit, dragging back past the start raises it, both
// wrapping within 0 .. `_maxNumber` - 1. Every step raises OnCodeChanged.
//
//   {"type": "CodeLockSegment", "_rollElement": "Lock/Dial1/Wheel", "_inputNormal": [0, 1],
//    "_rotateNormal": [0, 0, 1], "_maxNumber": 10, "_rotateThreshold": 0.05}
//   {"type": "CodeLock", "_segments": ["Lock/Dial1:CodeLockSegment", "Lock/Dial2:CodeLockSegment"]}

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerInput.h"
#include "game/core/Subscriptions.h"

namespace engine {
class Camera;
}

namespace MainGame::Puzzles {

class ICodeLock {
public:
    virtual ~ICodeLock() = default;
    engine::Event<> OnCodeChanged;
    [[nodiscard]] virtual int Code() const = 0;
};

class CodeLockSegment final : public engine::Behaviour,
                              public ICodeLock,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    static void Describe(engine::Fields<CodeLockSegment>& f) {
        f.Ref("_rollElement", &CodeLockSegment::_rollElement)
            .Field("_inputNormal", &CodeLockSegment::_inputNormal)
            .Field("_rotateNormal", &CodeLockSegment::_rotateNormal)
            .Field("_maxNumber", &CodeLockSegment::_maxNumber)
            .Field("_rotateThreshold", &CodeLockSegment::_rotateThreshold);
    }

    CodeLockSegment() = default;
    // The editor data; the digit and a drag in progress stay with the original.
    CodeLockSegment(const CodeLockSegment& other);
    HUSH_CLONABLE(CodeLockSegment)
    void OnCloned(const engine::CloneMap& map) override;

    // Input is ignored while set.
    bool Locked = false;

    [[nodiscard]] int Code() const override { return _code; }
    // Shows `code` (wrapped into the wheel's positions) without an event or a turn of the wheel.
    void SetCode(int code);
    [[nodiscard]] bool Dragging() const { return _dragging; }

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    // Ends a drag and turns the wheel back to 0, raising no event.
    void Drop();

    // Tests and tools.
    void SetDial(engine::Transform* rollElement, int maxNumber, float rotateThreshold,
                 engine::Vector2 inputNormal = {0, 1}, engine::Vector3 rotateNormal = {0, 0, 1});

    // The world point under the pointer along the press camera's ray, if the ray hits anything. The press
    // camera is the event's; a pointer source without one uses the main camera.
    [[nodiscard]] static std::optional<engine::Vector3> PointerHit(const engine::PointerEventData& data);

private:
    [[nodiscard]] int Wrap(int code) const;

    engine::Ref<engine::Transform> _rollElement;
    engine::Vector2 _inputNormal{0, 1};
    engine::Vector3 _rotateNormal{0, 0, 1};
    int _maxNumber = 10;
    float _rotateThreshold = 0.1f;
    engine::Vector3 _startDragPosition{0, 0, 0};
    int _elementsSpin = 0;
    bool _dragging = false;
    int _code = 0;
};

// Forwards a lock's OnCodeChanged to a callback until unsubscribed.
class CodeLockSubscription final : public Events::ISubscription {
public:
    CodeLockSubscription(ICodeLock& codeLock, std::function<void()> callback);
    void Unsubscribe() override;

private:
    ICodeLock* _codeLock;
    std::function<void()> _callback;
    engine::Subscription _subscription;
};

class CodeLock final : public engine::Behaviour, public ICodeLock {
public:
    static void Describe(engine::Fields<CodeLock>& f) { f.Ref("_segments", &CodeLock::_segments); }

    CodeLock() = default;
    CodeLock(const CodeLock& other);
    HUSH_CLONABLE(CodeLock)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] int Code() const override { return GetCode(); }
    // Each segment's digit times its power of ten; a missing segment counts as 0.
    [[nodiscard]] int GetCode() const;
    void DropDial();
    void SetLocked(bool active);

    // Tests and tools.
    void SetSegments(std::vector<engine::Ref<CodeLockSegment>> segments) { _segments = std::move(segments); }
    [[nodiscard]] const std::vector<engine::Ref<CodeLockSegment>>& Segments() const { return _segments; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<CodeLockSegment>> _segments;
    Events::Subscriptions _subscriptions;
};

}  // namespace MainGame::Puzzles
