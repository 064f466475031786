// The CharacterMover's sweep-based movement. Each piece of a move goes in three passes:
//   up    by the step offset (when walking on ground) and any upward motion, as far as the ceiling allows
//   side  along the horizontal motion, sliding along what blocks it; a surface steeper than the slope
//         limit counts as an upright wall, so sliding never climbs it
//   down  back down the step and by any downward motion (with the extended sensor range also onto ground
//         up to a step below), landing on walkable ground
// A step that lands on something not walkable is tried again without stepping up, which is what stops a
// mover from climbing a wall or a steep slope one step offset at a time.
//
// The sweeps use the capsule grown by the skin width, stopping a hair short of what they hit: the capsule
// itself then keeps the skin width from everything it passes, not only from what it runs into.

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

const btVector3 kUp(0, 1, 0);
// How far short of a hit a sweep stops, so the next one does not start inside.
constexpr float kSeparation = 0.001f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A sweep that ignores what the mover is leaving or gliding along: only surfaces it moves into block it.
struct MoverSweepCallback final : btCollisionWorld::ConvexResultCallback {
    MoverSweepCallback(const QueryFilter& filter, const btVector3& direction)
        : filter(filter), direction(direction) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return WorldImpl::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* collider = WorldImpl::Resolve(result.m_hitCollisionObject, part);
        if (!collider || !WorldImpl::AcceptsCollider(*collider, filter)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        if (normal.length2() < 1e-12f) return m_closestHitFraction;
        normal.normalize();
        if (normal.dot(direction) > -1e-4f) return m_closestHitFraction;
        if (found && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        found = true;
        m_closestHitFraction = result.m_hitFraction;
        point = result.m_hitPointLocal;
        this->normal = normal;
        return m_closestHitFraction;
    }
    const QueryFilter& filter;
    btVector3 direction;
    bool found = false;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const btCollisionObject* self, const QueryFilter& filter)
        : self(self), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return WorldImpl::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                             int index0, const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        const bool selfFirst = wrapper0->getCollisionObject() == self;
        ColliderProxy* collider = selfFirst ? WorldImpl::Resolve(wrapper1->getCollisionObject(), index1)
                                            : WorldImpl::Resolve(wrapper0->getCollisionObject(), index0);
        if (!collider || !WorldImpl::AcceptsCollider(*collider, filter)) return 0;
        if (point.getDistance() < deepest) {
            deepest = point.getDistance();
            // m_normalWorldOnB points from the second object towards the first.
            push = selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }
    const btCollisionObject* self;
    const QueryFilter& filter;
    float deepest = 0;
    btVector3 push{0, 0, 0};
};

}  // namespace

QueryFilter WorldImpl::MoverFilter(const ColliderProxy& proxy) const {
    QueryFilter filter;
    filter.layerMask = ~0;
    filter.hitTriggers = false;
    filter.ownKey = proxy.key;
    filter.moverLayer = proxy.object->layer();
    return filter;
}

WorldImpl::MoverHit WorldImpl::SweepMover(ColliderProxy& proxy, const btVector3& center,
                                          const btVector3& direction, float distance) {
    MoverHit result;
    if (!(distance > 1e-6f) || !proxy.sweepShape) return result;
    const auto& shape = static_cast<const btConvexShape&>(*proxy.sweepShape);
    const btTransform from(btQuaternion::getIdentity(), center);
    const btTransform to(btQuaternion::getIdentity(), center + direction * distance);
    const QueryFilter filter = MoverFilter(proxy);
    MoverSweepCallback callback(filter, direction);
    _world.convexSweepTest(&shape, from, to, callback);
    if (!callback.found) return result;
    result.hit = true;
    result.distance = callback.m_closestHitFraction * distance;
    result.point = callback.point;
    result.normal = callback.normal;
    return result;
}

void WorldImpl::Depenetrate(ColliderProxy& proxy, btVector3& center) {
    if (!proxy.sweepShape) return;
    const QueryFilter filter = MoverFilter(proxy);
    btCollisionObject probe;
    probe.setCollisionShape(proxy.sweepShape.get());
    for (int iteration = 0; iteration < 4; ++iteration) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
        PenetrationCallback callback(&probe, filter);
        _world.contactTest(&probe, callback);
        if (callback.deepest > -1e-4f) break;
        center += callback.push * (-callback.deepest + kSeparation);
    }
}

bool WorldImpl::Walkable(ColliderProxy& proxy, const MoverHit& hit, float slopeLimit) {
    const float limit = std::cos(std::clamp(slopeLimit, 0.f, 90.f) * Deg2Rad) - 1e-4f;
    if (hit.normal.dot(kUp) >= limit) return true;
    // On an edge the swept capsule's normal leans with its rounding: ask the surface just inside the edge.
    btVector3 across = hit.normal - kUp * hit.normal.dot(kUp);
    if (across.length2() < 1e-8f) return false;
    across.normalize();
    const btVector3 from = hit.point - across * 0.01f + kUp * 0.05f;
    const btVector3 to = from - kUp * 0.1f;
    QueryHit surface;
    if (!RayClosest(from, to, MoverFilter(proxy), surface) || surface.normal.length2() < 1e-12f) return false;
    return surface.normal.normalized().dot(kUp) >= limit;
}

void WorldImpl::PlaceMover(ColliderProxy& proxy, const btVector3& center) {
    proxy.mover->transform().SetPosition(FromBt(center) - proxy.mover->center());
    if (!proxy.own) return;
    proxy.own->setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
    _world.updateSingleAabb(proxy.own.get());
}

void WorldImpl::MovePiece(ColliderProxy& proxy, btVector3& center, const btVector3& motion, bool stepAllowed,
                          bool snap, CollisionFlags& flags, bool& grounded) {
    const CharacterMover& mover = *proxy.mover;
    const float skin = mover.skinWidth();
    const float wallLimit = std::cos(std::clamp(mover.slopeLimit(), 0.f, 90.f) * Deg2Rad) - 1e-4f;
    const float vertical = motion.dot(kUp);
    const btVector3 horizontal = motion - kUp * vertical;
    const float horizontalLength = horizontal.length();
    const btVector3 start = center;
    const CollisionFlags startFlags = flags;
    const float halfHeight = std::max(mover.height(), 2 * mover.radius()) * 0.5f;

    for (int attempt = 0; attempt < 2; ++attempt) {
        center = start;
        flags = startFlags;
        const float stepUp =
            stepAllowed && attempt == 0 && horizontalLength > 1e-6f ? mover.stepOffset() : 0.f;

        // Up.
        const float upWanted = stepUp + std::max(vertical, 0.f);
        float upDone = 0;
        if (upWanted > 0) {
            const MoverHit hit = SweepMover(proxy, center, kUp, upWanted);
            upDone = hit.hit ? std::clamp(hit.distance - kSeparation, 0.f, upWanted) : upWanted;
            if (hit.hit && vertical > 0 && upDone < upWanted) flags = flags | CollisionFlags::Above;
            center += kUp * upDone;
        }
        const float stepDone = std::min(stepUp, upDone);

        // Side.
        if (horizontalLength > 1e-6f) {
            const btVector3 wanted = horizontal / horizontalLength;
            btVector3 remaining = horizontal;
            for (int slide = 0; slide < 4 && remaining.length2() > 1e-12f; ++slide) {
                const float length = remaining.length();
                const btVector3 direction = remaining / length;
                const MoverHit hit = SweepMover(proxy, center, direction, length);
                if (!hit.hit) {
                    center += remaining;
                    break;
                }
                const float travel = std::clamp(hit.distance - kSeparation, 0.f, length);
                center += direction * travel;
                btVector3 rest = direction * (length - travel);
                btVector3 normal = hit.normal;
                const float normalUp = normal.dot(kUp);
                if (normalUp < wallLimit) {
                    flags = flags | (normalUp < -0.1f ? CollisionFlags::Above : CollisionFlags::Sides);
                    normal -= kUp * normalUp;
                    if (normal.length2() < 1e-8f) break;
                    normal.normalize();
                }
                rest -= normal * rest.dot(normal);
                if (rest.dot(wanted) <= 1e-6f) break;  // a corner: no way on
                remaining = rest;
            }
        }

        // Down.
        const float downWanted = stepDone + std::max(-vertical, 0.f);
        const float reach = downWanted + (snap ? mover.stepOffset() : 0.f);
        // Ground within another skin width below still counts, so standing still stays grounded.
        const MoverHit hit = SweepMover(proxy, center, -kUp, reach + skin);
        if (!hit.hit) {
            center -= kUp * downWanted;
            grounded = false;
            break;
        }
        const float gap = hit.distance - kSeparation;
        // Ground is walkable and no higher above the feet than a step (an edge the capsule hangs on may be).
        const float feet = start.y() - halfHeight;
        const bool withinStep = hit.point.y() - feet <= std::max(vertical, 0.f) + mover.stepOffset() + skin;
        if (withinStep && Walkable(proxy, hit, mover.slopeLimit())) {
            center -= kUp * std::clamp(gap, 0.f, reach);
            grounded = true;
            flags = flags | CollisionFlags::Below;
            break;
        }
        if (stepDone > 0 && attempt == 0) continue;  // the step led onto a wall or steep slope
        // Steep: down as far as it lets, then slide the rest of the fall along it.
        const float down = std::clamp(gap, 0.f, downWanted);
        center -= kUp * down;
        grounded = false;
        flags = flags | CollisionFlags::Sides;
        btVector3 rest = -kUp * (downWanted - down);
        rest -= hit.normal * rest.dot(hit.normal);
        const float restLength = rest.length();
        if (restLength > 1e-6f) {
            const btVector3 direction = rest / restLength;
            const MoverHit slideHit = SweepMover(proxy, center, direction, restLength);
            center += direction * (slideHit.hit ? std::clamp(slideHit.distance - kSeparation, 0.f, restLength)
                                                : restLength);
        }
        break;
    }
}

CollisionFlags WorldImpl::MoveMover(CharacterMover& mover, const Vector3& motion) {
    ColliderProxy& proxy = *mover._proxy;
    if (!Finite(motion)) return CollisionFlags::None;
    const Vector3 startPosition = mover.transform().position();
    btVector3 center = ToBt(startPosition + mover.center());
    Depenetrate(proxy, center);

    CollisionFlags flags = CollisionFlags::None;
    bool grounded = mover._grounded;
    const btVector3 total = ToBt(motion);
    const float length = total.length();
    // Pieces no longer than the radius: steps and slides then behave the same at any speed.
    const float pieceLength = std::max(mover.radius(), 0.05f);
    const int pieces = std::clamp(static_cast<int>(std::ceil(length / pieceLength)), 1, 10000);
    const btVector3 piece = total / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const bool snap = mover.extendedSensorRange() && grounded && piece.dot(kUp) <= 0;
        MovePiece(proxy, center, piece, grounded, snap, flags, grounded);
    }
    PlaceMover(proxy, center);

    const float dt = _app->GetClock().deltaTime;
    mover._velocity = dt > 0 ? (mover.transform().position() - startPosition) / dt : Vector3(0, 0, 0);
    mover._flags = flags;
    mover.SetGrounded(grounded);  // last: a handler may destroy the mover
    return flags;
}

bool WorldImpl::ProbeMoverGround(CharacterMover& mover) {
    ColliderProxy& proxy = *mover._proxy;
    btVector3 center = ToBt(mover.transform().position() + mover.center());
    const float skin = mover.skinWidth();
    const bool snap = mover.extendedSensorRange() && mover._grounded;
    const float reach = snap ? mover.stepOffset() : 0.f;
    const MoverHit hit = SweepMover(proxy, center, -kUp, reach + skin);
    const float feet = center.y() - std::max(mover.height(), 2 * mover.radius()) * 0.5f;
    const bool grounded = hit.hit && hit.point.y() - feet <= mover.stepOffset() + skin &&
                          Walkable(proxy, hit, mover.slopeLimit());
    if (grounded && snap && hit.distance - kSeparation > 1e-4f) {
        center -= kUp * (hit.distance - kSeparation);
        PlaceMover(proxy, center);
    }
    mover.SetGrounded(grounded);
    return grounded;
}

}  // namespace engine::physics_detail
