#pragma once
// A ventilation grille that an item thrown into its item trigger knocks out: used up (saved), it drops
// its loose parts, hides what blocked the way and the message about it, runs its drop events and plays the
// break clip on its rotator. A scene loaded with it used up shows it broken at once, without the clip.
//
//   {"type": "VentDrop", "_trigger": "Vent/Hit:ItemTrigger", "_block": "Vent/Block", "_message": "Vent/Note",
//    "_rotatorAnimation": "Vent/Rotator:ClipAnimation", "_animationBrakeName": "Break",
//    "_rigidbodies": ["Vent/Grille:Rigidbody"], "_dropEvents": [...]}

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/ClipAnimation.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/environment/contact/ItemTrigger.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

class VentDrop final : public DisposableBehaviour {
public:
    HUSH_CLONABLE(VentDrop)
    static void Describe(engine::Fields<VentDrop>& f) {
        f.Base<DisposableBehaviour>()
            .Ref("_trigger", &VentDrop::_trigger)
            .Ref("_block", &VentDrop::_block)
            .Ref("_message", &VentDrop::_message)
            .Ref("_rotatorAnimation", &VentDrop::_rotatorAnimation)
            .Field("_animationBrakeName", &VentDrop::_animationBrakeName)
            .Ref("_rigidbodies", &VentDrop::_rigidbodies)
            .Field("_dropEvents", &VentDrop::_dropEvents);
    }

    struct Parts {
        engine::Ref<AntagonistBrain::Stun::ItemTrigger> trigger;
        engine::Ref<engine::GameObject> block;
        engine::Ref<engine::GameObject> message;
        engine::Ref<engine::ClipAnimation> rotatorAnimation;
        std::string animationBrakeName;
        std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
        Events::EventList dropEvents;
    };

    VentDrop() = default;
    explicit VentDrop(Parts parts)
        : _trigger(std::move(parts.trigger)),
          _block(std::move(parts.block)),
          _message(std::move(parts.message)),
          _rotatorAnimation(std::move(parts.rotatorAnimation)),
          _animationBrakeName(std::move(parts.animationBrakeName)),
          _rigidbodies(std::move(parts.rigidbodies)),
          _dropEvents(std::move(parts.dropEvents)) {}
    // A copy has the settings and no subscription.
    VentDrop(const VentDrop& other)
        : DisposableBehaviour(other),
          _trigger(other._trigger),
          _block(other._block),
          _message(other._message),
          _rotatorAnimation(other._rotatorAnimation),
          _animationBrakeName(other._animationBrakeName),
          _rigidbodies(other._rigidbodies),
          _dropEvents(other._dropEvents) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnDispose() override { ShowBroken(); }
    void OnDisposeInitialize() override { ShowBroken(); }
    void OnEnable() override;
    void OnDisable() override { _enter.Reset(); }

private:
    void ItemEnter();
    // The trigger's object off, the vent off the interaction ray, block and message hidden, parts loose.
    void ShowBroken();

    engine::Ref<AntagonistBrain::Stun::ItemTrigger> _trigger;
    engine::Ref<engine::GameObject> _block;
    engine::Ref<engine::GameObject> _message;
    engine::Ref<engine::ClipAnimation> _rotatorAnimation;
    std::string _animationBrakeName;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    Events::EventList _dropEvents;
    engine::Subscription _enter;
};

}  // namespace MainGame::Interaction
