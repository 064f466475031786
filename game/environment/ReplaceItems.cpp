/*
 * Sends the interactable items found in the volume's first box to randomly drawn points. The hits
 * are first reduced to a list of distinct transforms and only then are items moved, so a move
 * cannot affect which items are found.
 */
#include "game/environment/ReplaceItems.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "game/interaction/InteractableEntity.h"

namespace MainGame::Environment {

namespace {

// Only what the box overlaps where it starts counts: the shortest sweep the queries take.
constexpr float kCastDistance = 1e-3f;

}  // namespace

void ReplaceItems::Describe(engine::Fields<ReplaceItems>& f) {
    f.Base<BoxVolume>().Ref("_points", &ReplaceItems::_points);
}

void ReplaceItems::Replace() {
    if (_points.empty() || Bounds().empty()) return;
    const Box& box = Bounds().front();
    const engine::Quaternion rotation = transform().rotation();
    const engine::Vector3 center = engine::Rotation::Rotate(rotation, box.center);
    // Poses set since the last physics step have to reach the colliders before the query reads
    // them.
    engine::Physics::SyncTransforms();
    // The query takes half extents: a box of size 4, 2, 6 is passed as 2, 1, 3.
    const auto hits = engine::Physics::BoxCastAll(center, box.size * 0.5f, transform().forward(), rotation,
                                                  kCastDistance, engine::LayerMask::GetMask({"Interaction"}),
                                                  engine::QueryTriggerInteraction::Ignore);

    std::vector<engine::Transform*> items;
    for (const auto& hit : hits) {
        // Starting overlaps come first with distance 0; the rest were only touched by the sweep.
        if (hit.distance > 0) break;
        if (!hit.rigidbody || !hit.rigidbody->GetComponent<Interaction::InteractableEntity>()) continue;
        engine::Transform* item = &hit.rigidbody->transform();
        // An item with several colliders can give several hits on one body; it is listed once so
        // that it draws one point.
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    for (engine::Transform* item : items) {
        // Draws are independent, so two items can get the same point. With three points the index
        // runs from 0 to 2, and an empty reference leaves the item where it was.
        const auto& point = _points[engine::Random::Range(0, static_cast<int>(_points.size()))];
        if (point) item->SetPositionAndRotation(point->position(), point->rotation());
    }
    // Lets physics queries made right after Replace find the items at their new places.
    engine::Physics::SyncTransforms();
}

}  // namespace MainGame::Environment
