#pragma once
// Reports a thrown object (an IThrowable) hitting or entering an area: openings, vents and hives that take
// a throw, the barn escape place. A contact counts when
//   - it comes the way the trigger listens (a trigger entry with `_isTrigger`, a collision without),
//   - with `_speedLimit`, its rigid body moves faster than `_minSpeed` (metres per second; no body fails),
//   - with `_checkLayer`, the contact's object lies on a layer of `_layerMask`,
//   - the contact's object (or, for a collider below it, its body's object) carries an IThrowable;
// then ProjectileEnter runs and OnProjectileEnter carries it. Nothing is kept between contacts.
//
//   {"type": "ProjectileTrigger", "_isTrigger": true, "_checkLayer": true, "_layerMask": 4096,
//    "_speedLimit": false, "_minSpeed": 0}   beside a trigger collider

#include "engine/core/Event.h"
#include "game/environment/contact/ContactTrigger.h"

namespace MainGame::Interaction {
class IThrowable;
}

namespace MainGame::AntagonistBrain::Stun {

class ProjectileTrigger : public ContactTrigger {
public:
    HUSH_CLONABLE(ProjectileTrigger)
    static void Describe(engine::Fields<ProjectileTrigger>& f);

    ProjectileTrigger() = default;
    // A copy has the settings and none of the subscribers.
    ProjectileTrigger(const ProjectileTrigger& other)
        : ContactTrigger(other), _checkLayer(other._checkLayer), _layerMask(other._layerMask) {}

    engine::Event<Interaction::IThrowable&> OnProjectileEnter;

protected:
    // Runs just before OnProjectileEnter.
    virtual void ProjectileEnter(Interaction::IThrowable& /*throwable*/) {}

    void Contact(engine::Rigidbody* body, const engine::GameObject& contact) override;

private:
    bool _checkLayer = false;
    int _layerMask = 0;
};

}  // namespace MainGame::AntagonistBrain::Stun
