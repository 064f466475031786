#pragma once
// The plain one-shot collision triggers: a Collision record for each collision that begins. The 3D one also
// makes a noise the antagonist can hear, and takes a "CustomSurface" object's tags from the surface lookup.

#include <memory>

#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerBase.h"

namespace Knock::Triggers {

class KnockCollisionTrigger2D final
    : public KnockCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    HUSH_CLONABLE(KnockCollisionTrigger2D)
    KnockCollisionTrigger2D() = default;

    static void Describe(engine::Fields<KnockCollisionTrigger2D>& f) {
        f.Base<KnockCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>();
    }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class KnockCollisionTrigger3D final
    : public KnockCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    HUSH_CLONABLE(KnockCollisionTrigger3D)
    KnockCollisionTrigger3D() = default;

    // The base's fields, "_surfaceManager" (an asset) and "_hearableSound" (a component that is a scene event
    // action: the noise source).
    static void Describe(engine::Fields<KnockCollisionTrigger3D>& f) {
        f.Base<KnockCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>()
            .Asset("_surfaceManager", &KnockCollisionTrigger3D::_surfaceManager)
            .Ref("_hearableSound", &KnockCollisionTrigger3D::_hearableSound);
    }

    // The tag of touched objects whose tags come from the surface lookup.
    static constexpr const char* CustomSurfaceTag = "CustomSurface";

    [[nodiscard]] const std::shared_ptr<const MainGame::Environment::SurfaceManager>& SurfaceManager() const {
        return _surfaceManager;
    }
    void SetSurfaceManager(std::shared_ptr<const MainGame::Environment::SurfaceManager> surfaceManager) {
        _surfaceManager = std::move(surfaceManager);
    }
    [[nodiscard]] MainGame::Events::IEvent* HearableSound() const { return _hearableSound.Get(); }
    void SetHearableSound(MainGame::Events::IEvent* hearableSound) { _hearableSound = hearableSound; }

    // Gate, noise, then the custom-surface path or the contacts by contact mode.
    void OnCollisionEnter(const engine::Collision& collision) override;

    // One record for the first contact with the surface lookup's tag mask; no OnTriggered. Nothing without a
    // surface lookup, a contact or a collision-effect object for this side.
    void GetCustomSurface(const engine::Collision& collision);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::shared_ptr<const MainGame::Environment::SurfaceManager> _surfaceManager;
    engine::Ref<MainGame::Events::IEvent> _hearableSound;
};

}  // namespace Knock::Triggers
