/*
 * Replaces a landed throwable with a set of fragments. While enabled, BreakThrowable listens to
 * its throwable's landing event; Break then passes its own pose and fragment asset to the shared
 * BreakItems. That service finds the queue for the asset, builds a set or reuses the front one,
 * moves it to the pose and pushes the fragments apart. New and reused sets both go to the back of
 * the queue, which keeps the set used longest ago at the front.
 */
#include "game/items/Breakables.h"

#include <string>
#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"

namespace MainGame::Items {

void BreakingPartsData::CheckContent(engine::FieldReader& reader) const {
    if (!_breakingParts) {
        // The member goes on the path before Fail so that the error names the field.
        reader.Path().PushMember("_breakingParts");
        reader.Fail("no fragment template");
    }
    if (_poolSize < 1) {
        reader.Path().PushMember("_poolSize");
        reader.Fail("must be at least 1, found " + std::to_string(_poolSize));
    }
}

void BreakingParts::Awake() {
    _posAndRots.clear();
    for (const auto& body : _rigidbodies) {
        const engine::Transform* transform = body ? &body->transform() : nullptr;
        // An empty reference still gets an entry (zero position, identity rotation), so that index
        // i means the same fragment in both lists when ResetParts walks them.
        _posAndRots.push_back(transform ? Coordinats{transform->localPosition(), transform->localRotation()}
                                        : Coordinats{{0, 0, 0}, {1, 0, 0, 0}});
    }
}

void BreakingParts::ShowBreak(float forceMult) {
    const float r1 = engine::Random::Range(-1.f, 1.f);
    const float r2 = engine::Random::Range(-1.f, 1.f);
    // With r1 = 0.5 and r2 = -0.2 the side is (0.5, 0, -0.2): the first fragment is pushed along
    // (-0.5, 1, 0.2), the second along (0.5, 1, -0.2), each scaled by _force * forceMult.
    const engine::Vector3 side = r1 * engine::Vector3{1, 0, 0} + r2 * engine::Vector3{0, 0, 1};
    float sign = -1;
    for (const auto& body : _rigidbodies) {
        if (engine::Rigidbody* rigidbody = body.Get())
            rigidbody->AddForce(_force * forceMult * (engine::Vector3{0, 1, 0} + sign * side),
                                engine::ForceMode::Force);
        // The sign flips for a missing fragment too, so a fragment's direction depends on its
        // index and not on which others still exist.
        sign = -sign;
    }
}

void BreakingParts::ResetParts() {
    // The copy constructor does not copy the recorded poses, so before Awake has run the second
    // bound is 0 and nothing is moved.
    for (std::size_t i = 0; i < _rigidbodies.size() && i < _posAndRots.size(); ++i) {
        engine::Rigidbody* body = _rigidbodies[i].Get();
        if (!body) continue;
        // The poses are relative to the parent, which lets a reused set be reset first and moved
        // to the new break afterwards.
        body->transform().SetLocalPosition(_posAndRots[i].Position);
        body->transform().SetLocalRotation(_posAndRots[i].Rotation);
        // Turning kinematic clears the velocities; back to dynamic it starts at rest.
        body->SetIsKinematic(true);
        body->SetIsKinematic(false);
    }
}

void BreakItems::BreakItem(const engine::Transform& breakableTransform, const BreakingPartsData& data) {
    BreakingParts& parts = GetBreakingParts(data);
    parts.transform().SetPositionAndRotation(breakableTransform.position(), breakableTransform.rotation());
    engine::Log::Info("_breakables Count = " + std::to_string(_breakables.size()));
    parts.ShowBreak(1);
}

BreakingParts& BreakItems::GetBreakingParts(const BreakingPartsData& data) {
    Queue& queue = GetBreakingPartsQueue(data);
    engine::Log::Info("_breakable queue Count = " + std::to_string(queue.size()));
    // With a pool size of 3 the first three breaks build sets and the fourth reuses the first one.
    // The check for an empty queue protects front() when SetFields gave a pool size of 0: one set
    // is built, then reused.
    if (static_cast<int>(queue.size()) >= data.PoolSize() && !queue.empty()) return GetFromPull(queue);
    return Create(data, queue);
}

BreakItems::Queue& BreakItems::GetBreakingPartsQueue(const BreakingPartsData& data) {
    // Asking for a kind not seen before adds an empty queue for it. The reference stays valid when
    // other kinds are added, because std::map does not move its entries.
    Queue& queue = _breakables[&data];
    // A set destroyed with its scene part or by a designer's event is no longer in the pool.
    std::erase_if(queue, [](const engine::Ref<BreakingParts>& parts) { return !parts; });
    return queue;
}

BreakingParts& BreakItems::GetFromPull(Queue& queue) {
    // Copied before pop_front destroys the queue's own reference. The queue must not be empty and
    // its front must be alive; GetBreakingPartsQueue has just removed the dead entries.
    engine::Ref<BreakingParts> parts = queue.front();
    queue.pop_front();
    queue.push_back(parts);
    parts->ResetParts();
    return *parts;
}

BreakingParts& BreakItems::Create(const BreakingPartsData& data, Queue& queue) {
    if (!data.Template())
        throw engine::InvalidOperationException("BreakingPartsData has no fragment template");
    engine::GameObject& object = engine::Content::Instantiate(*data.Template());
    auto* parts = object.GetComponent<BreakingParts>();
    if (!parts) {
        // The name is copied because the message is built after the object is destroyed.
        // Destroying it keeps a useless instance from staying in the scene.
        const std::string name = object.name();
        engine::DestroyImmediate(object);
        throw engine::InvalidOperationException("The fragment template \"" + name +
                                                "\" has no BreakingParts");
    }
    queue.emplace_back(parts);
    return *parts;
}

void BreakThrowable::Describe(engine::Fields<BreakThrowable>& f) {
    f.Ref("_throwable", &BreakThrowable::_throwable)
        .Ref("_item", &BreakThrowable::_item)
        .Asset("_breakableParts", &BreakThrowable::_breakableParts);
}

// A copy gets neither the break service nor the landing subscription, whose handler is bound to
// the original's this. It needs its own Construct call and connects in its own OnEnable.
BreakThrowable::BreakThrowable(const BreakThrowable& other)
    : engine::Behaviour(other),
      _throwable(other._throwable),
      _item(other._item),
      _breakableParts(other._breakableParts) {}

void BreakThrowable::Construct(std::shared_ptr<BreakItems> breakItems) {
    _breakItems = std::move(breakItems);
}

void BreakThrowable::SetFields(Interaction::ThrowItem* throwable, Item* item,
                               std::shared_ptr<const BreakingPartsData> data) {
    _landed.Reset();
    _throwable = throwable;
    _item = item;
    _breakableParts = std::move(data);
    // An enabled component gets no new OnEnable by itself, so the new throwable is connected here;
    // a disabled one connects when it is enabled.
    if (isActiveAndEnabled()) OnEnable();
}

void BreakThrowable::OnEnable() {
    _landed.Reset();
    if (Interaction::ThrowItem* throwable = _throwable.Get())
        _landed = throwable->OnTouchCollider.Connect([this] { Break(); });
}

void BreakThrowable::OnDisable() {
    _landed.Reset();
}

void BreakThrowable::Break() {
    if (!_breakItems || !_breakableParts) {
        engine::Log::Warning(
            "BreakThrowable on \"" + gameObject().name() + "\" has no break service or fragments", this);
        return;
    }
    _breakItems->BreakItem(transform(), *_breakableParts);
    if (Item* item = _item.Get()) item->Deactivate();
}

}  // namespace MainGame::Items
