/*
 * Declares the lair's two states, of which the first does the work and the second only logs its
 * start. LairStart joins scene references set by content with five injected services, and steers
 * one routine through a cancellation source that it replaces at each start. Its hooks split the
 * job: OnGameStart decides how the scene begins, OnEnable listens for triggers and death, and
 * OnDestroy cancels what is still waiting.
 */
#pragma once
// The lair's story: Start plays the transformation when the scene loads (after a death, once the player
// touches a trigger), then Default.

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/KillPlayer.h"
#include "game/composition/plots/BaseState.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/game_state/IPhrasePlayer.h"
#include "game/game_state/LocationStates.h"
#include "game/game_state/data/PhraseData.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/player/gadgets/DropPetard.h"
#include "game/presentation/dialogue/RadioCall.h"

namespace MainGame::States {

using GameProgress::LairState;

class LairStart final : public BaseState<LairState> {
public:
    static void Describe(engine::Fields<LairStart>& f);
    void Inject(std::shared_ptr<Presentation::RadioCall> radioCall, std::shared_ptr<KillPlayer> killPlayer,
                std::shared_ptr<AntagonistBrain::AntagonistAbilities> antagonistAbilities,
                std::shared_ptr<Character::DropPetard> dropPetard,
                std::shared_ptr<UI::IPhrasePlayer> phrasePlayer);

    engine::Ref<Cutscenes::CutScenePlayer> _transformCutscene;
    engine::Ref<Animations::BaseAnimation> _fadeOutCutscene;
    engine::Ref<Animations::BaseAnimation> _radioCutscene;
    engine::Ref<engine::Transform> _distractPoint;
    // Active only after a death, until one of them is entered; null entries are passed over.
    std::vector<engine::Ref<Interaction::PlayerTrigger>> _playerTriggers;
    // Played in this order, each after the clip before it has run its length; null entries are
    // skipped.
    std::vector<std::shared_ptr<const Data::Phrases::PhraseData>> _phrasesAfterCutscene;
    float _delayBeforeRadio = 0;
    // Priority of the phrase at index 0; each later index adds one.
    int _firstPhrasePriority = 0;

protected:
    void OnInitialize() override;
    void OnGameStart(bool playerKilled) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetTriggersActive(bool active);
    void StartTransformation();
    // The cutscenes are waited for whatever `_token` says; the waits from the fade-out's end on observe it.
    engine::Task<> TransformationSequence(engine::CancellationToken token);

    std::shared_ptr<Presentation::RadioCall> _radioCall;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<AntagonistBrain::AntagonistAbilities> _antagonistAbilities;
    std::shared_ptr<Character::DropPetard> _dropPetard;
    std::shared_ptr<UI::IPhrasePlayer> _phrasePlayer;
    // Source of the current run's token, empty until the first start. A death cancels it, and
    // OnDestroy cancels and disposes of it.
    Extensions::Async::AsyncExtensions::Source _token;
    std::vector<engine::Subscription> _subscriptions;
};

class LairDefault final : public BaseState<LairState> {
public:
    static void Describe(engine::Fields<LairDefault>& f) { f.Base<BaseState<LairState>>(); }

protected:
    void OnInitialize() override;
};

}  // namespace MainGame::States
