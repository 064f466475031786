#pragma once
// A copy of a template that an ObjectPool owns and hands out: active while in use, inactive while free.

#include <cstdint>
#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Knock::Utility::ObjectPool {

class PooledObject : public engine::Behaviour {
public:
    static constexpr std::int32_t kAvailablePriority = std::numeric_limits<std::int32_t>::min();

    // The pool's transform, which made this copy.
    [[nodiscard]] engine::Transform* OriginalParent() const { return _originalParent.Get(); }
    void SetOriginalParent(engine::Transform* parent) { _originalParent = parent; }
    [[nodiscard]] std::int32_t LastRetrievedFrame() const { return _lastRetrievedFrame; }
    [[nodiscard]] std::int32_t Priority() const { return _priority; }

    // A number unique to the current hand-out, 0 while free. A pool may hand a busy copy to a newer request;
    // whoever took it earlier compares the number it got with this one to see that it no longer owns it.
    [[nodiscard]] std::uint64_t RetrievalId() const { return _retrievalId; }

    // Marks the copy taken in this frame with `priority` and activates it.
    virtual void Retrieve(std::int32_t priority);
    // Deactivates the copy and puts it back under its pool (local pose kept, not the world pose).
    virtual void MakeAvailable();
    [[nodiscard]] virtual bool IsAvailable() const;

protected:
    PooledObject() = default;
    PooledObject(const PooledObject& other);

private:
    engine::Ref<engine::Transform> _originalParent;
    std::int32_t _lastRetrievedFrame = 0;
    std::int32_t _priority = kAvailablePriority;
    std::uint64_t _retrievalId = 0;
};

}  // namespace Knock::Utility::ObjectPool
