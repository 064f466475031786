#pragma once
// What brings a hive down: the first throw its projectile trigger reports runs the contact events, lets the
// hive's body fall, marks the hive dropped, hides the bees' aura and uses this contact up (saved). While the
// hive itself is not used up, every throw, the first and any later one, (re)starts the bees' run: the
// phrase, a wait as long as its clip, the start animation, the danger zone's swell, the end animation and
// the log line "EXPANDED". A later throw cancels the run before and starts over.
//
//   {"type": "HiveContact", "_hive": "Hive:Hive", "_trigger": "Hive:ProjectileTrigger",
//    "_hiveBody": "Hive:Rigidbody", "_dangerZoneExpansion": "Hive/Zone:BoxExpansion",
//    "_contactPhrase": {"type": "PlayPhrase", "PhraseBehaviour": "Hero:PhraseBehaviour", "Phrase": "..."},
//    "_contactAnimationStart": "Bees:TimelineAnimation", "_contactAnimationEnd":
//    "BeesCalm:TimelineAnimation",
//    "_hiveBeesAura": "Hive/Aura", "_onContact": [...]}

#include <memory>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/environment/BoxExpansion.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/presentation/audio/PlayPhrase.h"
#include "game/presentation/throw_targets/Hive.h"

namespace MainGame::Interaction {

class HiveContact final : public DisposableBehaviour {
public:
    HUSH_CLONABLE(HiveContact)
    static void Describe(engine::Fields<HiveContact>& f) {
        f.Base<DisposableBehaviour>()
            .Ref("_hive", &HiveContact::_hive)
            .Ref("_trigger", &HiveContact::_trigger)
            .Ref("_hiveBody", &HiveContact::_hiveBody)
            .Ref("_dangerZoneExpansion", &HiveContact::_dangerZoneExpansion)
            .Field("_contactPhrase", &HiveContact::_contactPhrase)
            .Ref("_contactAnimationStart", &HiveContact::_contactAnimationStart)
            .Ref("_contactAnimationEnd", &HiveContact::_contactAnimationEnd)
            .Ref("_hiveBeesAura", &HiveContact::_hiveBeesAura)
            .Field("_onContact", &HiveContact::_onContact);
    }

    struct Parts {
        engine::Ref<Hive> hive;
        engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> trigger;
        engine::Ref<engine::Rigidbody> hiveBody;
        engine::Ref<Environment::BoxExpansion> dangerZoneExpansion;
        std::shared_ptr<Events::PlayPhrase> contactPhrase;
        engine::Ref<Animations::BaseAnimation> contactAnimationStart;
        engine::Ref<Animations::BaseAnimation> contactAnimationEnd;
        engine::Ref<engine::GameObject> hiveBeesAura;
        Events::EventList onContact;
    };

    HiveContact() = default;
    explicit HiveContact(Parts parts)
        : _hive(std::move(parts.hive)),
          _trigger(std::move(parts.trigger)),
          _hiveBody(std::move(parts.hiveBody)),
          _dangerZoneExpansion(std::move(parts.dangerZoneExpansion)),
          _contactPhrase(std::move(parts.contactPhrase)),
          _contactAnimationStart(std::move(parts.contactAnimationStart)),
          _contactAnimationEnd(std::move(parts.contactAnimationEnd)),
          _hiveBeesAura(std::move(parts.hiveBeesAura)),
          _onContact(std::move(parts.onContact)) {}
    // A copy has the settings, no subscription and no run.
    HiveContact(const HiveContact& other)
        : DisposableBehaviour(other),
          _hive(other._hive),
          _trigger(other._trigger),
          _hiveBody(other._hiveBody),
          _dangerZoneExpansion(other._dangerZoneExpansion),
          _contactPhrase(other._contactPhrase),
          _contactAnimationStart(other._contactAnimationStart),
          _contactAnimationEnd(other._contactAnimationEnd),
          _hiveBeesAura(other._hiveBeesAura),
          _onContact(other._onContact) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    // Restored as used up: the hive lies where it fell, marked dropped, its aura hidden; no phrase, no swell.
    void OnDisposeInitialize() override;
    void OnEnable() override;
    void OnDisable() override { _enter.Reset(); }
    void OnDestroy() override;

private:
    void ProjectileEnter();
    // Falls and marks: the body loose, the hive dropped, the aura hidden.
    void Drop();
    // Cancelled by the next throw and when the contact goes; ends then at its current wait.
    engine::Task<> PlayPhraseAndExpand(engine::CancellationToken token);

    engine::Ref<Hive> _hive;
    engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> _trigger;
    engine::Ref<engine::Rigidbody> _hiveBody;
    engine::Ref<Environment::BoxExpansion> _dangerZoneExpansion;
    std::shared_ptr<Events::PlayPhrase> _contactPhrase;
    engine::Ref<Animations::BaseAnimation> _contactAnimationStart;
    engine::Ref<Animations::BaseAnimation> _contactAnimationEnd;
    engine::Ref<engine::GameObject> _hiveBeesAura;
    Events::EventList _onContact;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    engine::Subscription _enter;
};

}  // namespace MainGame::Interaction
