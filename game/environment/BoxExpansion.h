#pragma once
// A trigger box that swells for a while and shrinks back (the bees' zone round a fallen hive): its centre
// and size tween to those of a second box, hold there, then tween back to where they were when the
// component woke.
//
//   {"type": "BoxExpansion", "_zone": "Bees/Zone:BoxCollider", "_zoneExpansion": "Bees/Swollen:BoxCollider",
//    "_expansionDuration": 1.5, "_maxSizeDuration": 10, "_constrictionDuration": 3}

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::Environment {

class BoxExpansion final : public engine::Behaviour {
public:
    HUSH_CLONABLE(BoxExpansion)
    static void Describe(engine::Fields<BoxExpansion>& f) {
        f.Ref("_zone", &BoxExpansion::_zone)
            .Ref("_zoneExpansion", &BoxExpansion::_zoneExpansion)
            .Field("_expansionDuration", &BoxExpansion::_expansionDuration)
            .Field("_maxSizeDuration", &BoxExpansion::_maxSizeDuration)
            .Field("_constrictionDuration", &BoxExpansion::_constrictionDuration);
    }

    struct Settings {
        engine::Ref<engine::BoxCollider> zone;
        engine::Ref<engine::BoxCollider> zoneExpansion;
        float expansionDuration = 0;
        float maxSizeDuration = 0;
        float constrictionDuration = 0;
    };

    BoxExpansion() = default;
    explicit BoxExpansion(Settings settings)
        : _zone(settings.zone),
          _zoneExpansion(settings.zoneExpansion),
          _expansionDuration(settings.expansionDuration),
          _maxSizeDuration(settings.maxSizeDuration),
          _constrictionDuration(settings.constrictionDuration) {}
    // A copy has the settings, no tween.
    BoxExpansion(const BoxExpansion& other)
        : engine::Behaviour(other),
          _zone(other._zone),
          _zoneExpansion(other._zoneExpansion),
          _expansionDuration(other._expansionDuration),
          _maxSizeDuration(other._maxSizeDuration),
          _constrictionDuration(other._constrictionDuration),
          _zoneCenter(other._zoneCenter),
          _zoneSize(other._zoneSize) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Nothing when the token is already cancelled. Otherwise kills a running swell and plays a new one: out,
    // hold, back. Ends when it has played; cancelling the token stops the box where it is and ends the wait
    // with engine::OperationCanceledException. engine::InvalidOperationException without both boxes.
    engine::Task<> Expansion(engine::CancellationToken token);

    [[nodiscard]] bool IsExpanding() const { return _colliderTween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override { _colliderTween.Kill(); }

private:
    // Appends the centre and size tweens, side by side.
    static void Resize(engine::Tween& sequence, engine::BoxCollider& zone, const engine::Vector3& center,
                       const engine::Vector3& size, float duration);

    engine::Ref<engine::BoxCollider> _zone;
    engine::Ref<engine::BoxCollider> _zoneExpansion;
    float _expansionDuration = 0;
    float _maxSizeDuration = 0;
    float _constrictionDuration = 0;
    engine::Tween _colliderTween;
    engine::Vector3 _zoneCenter{0, 0, 0};
    engine::Vector3 _zoneSize{1, 1, 1};
};

}  // namespace MainGame::Environment
