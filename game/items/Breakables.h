#pragma once
// Breakable throwables: a thrown bottle that lands is switched off and a pooled set of fragments is blown
// apart in its place. Each kind of fragment set keeps at most its pool size of sets; past that the oldest
// set is reset and reused.
//
//   asset {"type": "BreakingPartsData", "_breakingParts": "Props/BottleShards", "_poolSize": 3}
//   {"type": "BreakingParts", "_rigidbodies": ["Shards/A:Rigidbody", "Shards/B:Rigidbody"], "_force": 100}
//   {"type": "BreakThrowable", "_throwable": "Bottle:ThrowItem", "_item": "Bottle:AlcoholItem",
//    "_breakableParts": "Props/BottleShardsData"}

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"

namespace engine {
class ObjectTemplate;
class FieldReader;
class Transform;
}  // namespace engine

namespace MainGame::Items {

class BreakingPartsData {
public:
    static void Describe(engine::Fields<BreakingPartsData>& f) {
        f.Asset("_breakingParts", &BreakingPartsData::_breakingParts)
            .Field("_poolSize", &BreakingPartsData::_poolSize);
    }
    // A pool below 1 would leave nothing to reuse once the limit is met; a missing template nothing to show.
    void CheckContent(engine::FieldReader& reader) const;

    [[nodiscard]] const std::shared_ptr<const engine::ObjectTemplate>& Template() const {
        return _breakingParts;
    }
    [[nodiscard]] int PoolSize() const { return _poolSize; }

    // Tests and tools.
    void SetFields(std::shared_ptr<const engine::ObjectTemplate> parts, int poolSize) {
        _breakingParts = std::move(parts);
        _poolSize = poolSize;
    }

private:
    std::shared_ptr<const engine::ObjectTemplate> _breakingParts;
    int _poolSize = 1;
};

// One set of fragments. The fragments' local poses are recorded when the set wakes.
class BreakingParts final : public engine::Behaviour {
public:
    HUSH_CLONABLE(BreakingParts)
    static void Describe(engine::Fields<BreakingParts>& f) {
        f.Ref("_rigidbodies", &BreakingParts::_rigidbodies).Field("_force", &BreakingParts::_force);
    }

    struct Coordinats {
        engine::Vector3 Position;
        engine::Quaternion Rotation;
    };

    BreakingParts() = default;
    BreakingParts(const BreakingParts& other)
        : engine::Behaviour(other), _rigidbodies(other._rigidbodies), _force(other._force) {}

    // One random side (r1 along world right, r2 along world forward, each in [-1, 1]) for the whole set: the
    // first fragment is pushed up and to the opposite side, the second up and to that side, and so on.
    void ShowBreak(float forceMult);
    // Every fragment back at its recorded local pose and at rest.
    void ResetParts();

    [[nodiscard]] const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const {
        return _rigidbodies;
    }
    [[nodiscard]] float Force() const { return _force; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    float _force = 100;
    std::vector<Coordinats> _posAndRots;
};

// The scene's pools of fragment sets, one first-in-first-out queue per kind.
class BreakItems {
public:
    using Queue = std::deque<engine::Ref<BreakingParts>>;

    BreakItems() = default;
    BreakItems(const BreakItems&) = delete;
    BreakItems& operator=(const BreakItems&) = delete;

    // A set of the kind at the breakable's world pose, blown apart. Logs "_breakables Count = <kinds>".
    void BreakItem(const engine::Transform& breakableTransform, const BreakingPartsData& data);
    // Logs "_breakable queue Count = <size>"; a new set below the pool size, else the oldest one reset.
    BreakingParts& GetBreakingParts(const BreakingPartsData& data);
    Queue& GetBreakingPartsQueue(const BreakingPartsData& data);
    // The oldest set, moved to the back of the queue and reset.
    BreakingParts& GetFromPull(Queue& queue);

private:
    BreakingParts& Create(const BreakingPartsData& data, Queue& queue);

    // Keyed by the asset: a loaded asset is cached by path, so every breakable of a kind shares one entry.
    std::map<const BreakingPartsData*, Queue> _breakables;
};

// Beside a breakable item: breaks it when it lands after a throw.
class BreakThrowable final : public engine::Behaviour {
public:
    HUSH_CLONABLE(BreakThrowable)
    static void Describe(engine::Fields<BreakThrowable>& f);

    BreakThrowable() = default;
    BreakThrowable(const BreakThrowable& other);

    void Construct(std::shared_ptr<BreakItems> breakItems);
    // The fragments in the item's place; the item's object switched off (not destroyed).
    void Break();

    // Tests and tools (the editor fills these).
    void SetFields(Interaction::ThrowItem* throwable, Item* item,
                   std::shared_ptr<const BreakingPartsData> data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Interaction::ThrowItem> _throwable;
    engine::Ref<Item> _item;
    std::shared_ptr<const BreakingPartsData> _breakableParts;
    std::shared_ptr<BreakItems> _breakItems;
    engine::Subscription _landed;
};

}  // namespace MainGame::Items
