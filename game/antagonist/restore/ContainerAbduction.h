#pragma once
// The container escape place: the player wakes shut in a container and gets out through its box. Every
// abduction here puts the puzzle back: the box usable and shown, the container closed (its opening
// timeline at the start) and the phrase object that stands in for the container outside an abduction
// hidden.
//
//   {"type": "ContainerAbduction", "_playerPoint": "Container/Player", "_antagonistTeleport": [...],
//    "_events": [...], "_wakeCutscene": "Container/WakeUp:CutScenePlayer",
//    "_containerPhrase": "Container/Phrase:SingleOpenDoor", "_boxInteraction":
//    "Container/Box:FakeInteraction",
//    "_openAnimation": "Container/Open:DefaultCutScene"}

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/restore/BaseRestore.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/InteractableEntity.h"

namespace MainGame {

class ContainerAbduction final : public BaseRestore, public IRestoreBehaviourOf<AbductionType> {
public:
    HUSH_CLONABLE(ContainerAbduction)
    static void Describe(engine::Fields<ContainerAbduction>& f) {
        f.Base<BaseRestore>()
            .Ref("_wakeCutscene", &ContainerAbduction::_wakeCutscene)
            .Ref("_containerPhrase", &ContainerAbduction::_containerPhrase)
            .Ref("_boxInteraction", &ContainerAbduction::_boxInteraction)
            .Ref("_openAnimation", &ContainerAbduction::_openAnimation);
    }

    struct Parts {
        engine::Ref<Cutscenes::CutScenePlayer> wakeCutscene;
        engine::Ref<Interaction::DisposeInteraction> containerPhrase;
        engine::Ref<Interaction::InteractableEntity> boxInteraction;
        engine::Ref<Animations::TimelineAnimation> openAnimation;
    };

    ContainerAbduction() = default;
    ContainerAbduction(engine::Ref<engine::Transform> playerPoint,
                       std::vector<engine::Ref<engine::Transform>> antagonistTeleport,
                       Events::EventList events, Parts parts)
        : BaseRestore(std::move(playerPoint), std::move(antagonistTeleport), std::move(events)),
          _wakeCutscene(std::move(parts.wakeCutscene)),
          _containerPhrase(std::move(parts.containerPhrase)),
          _boxInteraction(std::move(parts.boxInteraction)),
          _openAnimation(std::move(parts.openAnimation)) {}
    ContainerAbduction(const ContainerAbduction& other)
        : BaseRestore(other),
          _wakeCutscene(other._wakeCutscene),
          _containerPhrase(other._containerPhrase),
          _boxInteraction(other._boxInteraction),
          _openAnimation(other._openAnimation) {}
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] AbductionType Type() const override { return AbductionType::Container; }

    // The container closed and the phrase object shown.
    void Initialize() override;

protected:
    // Unless cancelled: the puzzle put back, the wake-up cutscene (engine::InvalidOperationException
    // without one) and, unless cancelled meanwhile, the events.
    engine::Task<> OnRestore(engine::CancellationToken token, const Events::EventList& events) override;

private:
    // The opening timeline at its start; nothing without one.
    void CloseContainer();

    engine::Ref<Cutscenes::CutScenePlayer> _wakeCutscene;
    engine::Ref<Interaction::DisposeInteraction> _containerPhrase;
    engine::Ref<Interaction::InteractableEntity> _boxInteraction;
    engine::Ref<Animations::TimelineAnimation> _openAnimation;
};

}  // namespace MainGame
