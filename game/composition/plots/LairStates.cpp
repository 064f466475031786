/*
 * Runs the lair's transformation as one long routine: two cutscenes, the change to the default
 * state, a distraction with the antagonist's abilities switched on, a run of phrases and at last a
 * radio call. It starts with the game or, after a death, from a trigger. Two tokens govern it: the
 * lifetime token stops it after either cutscene when the scene ends, and the token from `_token`
 * ends the later waits when the player dies.
 */
#include "game/composition/plots/LairStates.h"

#include <string>

#include "engine/async/Wait.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "game/player/PlayerBody.h"

namespace MainGame::States {

using Extensions::Async::AsyncExtensions;

namespace {
// Seconds of the phrase's clip; a clip that cannot be found is an error and no wait.
float ClipLength(const Data::Phrases::PhraseData& phrase) {
    try {
        return engine::Content::LoadAsset<engine::AudioClip>(phrase.Clip())->length();
    } catch (const engine::ContentException& error) {
        engine::Log::Error(std::string("LairStart: ") + error.what());
        // A length of 0 lets the phrase loop go straight on, so a missing clip does not break off
        // the rest of the sequence.
        return 0;
    }
}
}  // namespace

void LairStart::Describe(engine::Fields<LairStart>& f) {
    f.Base<BaseState<LairState>>()
        .Ref("_transformCutscene", &LairStart::_transformCutscene)
        .Ref("_fadeOutCutscene", &LairStart::_fadeOutCutscene)
        .Ref("_radioCutscene", &LairStart::_radioCutscene)
        .Ref("_distractPoint", &LairStart::_distractPoint)
        .Ref("_playerTriggers", &LairStart::_playerTriggers)
        .Asset("_phrasesAfterCutscene", &LairStart::_phrasesAfterCutscene)
        .Field("_delayBeforeRadio", &LairStart::_delayBeforeRadio)
        .Field("_firstPhrasePriority", &LairStart::_firstPhrasePriority);
}

void LairStart::Inject(std::shared_ptr<Presentation::RadioCall> radioCall,
                       std::shared_ptr<KillPlayer> killPlayer,
                       std::shared_ptr<AntagonistBrain::AntagonistAbilities> antagonistAbilities,
                       std::shared_ptr<Character::DropPetard> dropPetard,
                       std::shared_ptr<UI::IPhrasePlayer> phrasePlayer) {
    _radioCall = std::move(radioCall);
    _killPlayer = std::move(killPlayer);
    _antagonistAbilities = std::move(antagonistAbilities);
    _dropPetard = std::move(dropPetard);
    _phrasePlayer = std::move(phrasePlayer);
}

void LairStart::OnInitialize() {
    engine::Log::Info("Start Lair Start");
}

void LairStart::OnGameStart(bool playerKilled) {
    // A player who was just killed gets the triggers and starts the scene by walking into one.
    // Otherwise it starts at once, and the triggers go off so that they cannot start it again.
    if (playerKilled) {
        SetTriggersActive(true);
        return;
    }
    StartTransformation();
    SetTriggersActive(false);
}

void LairStart::OnEnable() {
    for (auto& trigger : _playerTriggers) {
        if (!trigger) continue;
        _subscriptions.push_back(trigger->OnEnter.Connect([this](Character::PlayerBody&) {
            if (!InState(LairState::Start)) return;
            // All triggers go off before the run starts: the state stays Start during the
            // cutscenes, so InState would not stop a second trigger from starting another run.
            SetTriggersActive(false);
            StartTransformation();
        }));
    }
    if (_killPlayer) {
        _subscriptions.push_back(_killPlayer->OnDeath.Connect([this](DeathType) {
            if (_radioCutscene && _radioCutscene->Played()) _radioCutscene->Skip();
            // Ends the waits between phrases and before the radio, so a call not yet placed is
            // dropped.
            AsyncExtensions::TryCancel(_token);
        }));
    }
}

void LairStart::OnDisable() {
    _subscriptions.clear();
}

void LairStart::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
    BaseState::OnDestroy();
}

void LairStart::SetTriggersActive(bool active) {
    for (auto& trigger : _playerTriggers) {
        if (trigger) trigger->gameObject().SetActive(active);
    }
}

void LairStart::StartTransformation() {
    // The new source is stored before its token is taken, so a later death cancels the run that
    // was started last.
    _token = AsyncExtensions::Refresh(std::move(_token));
    TransformationSequence(_token->Token()).Forget();
}

engine::Task<> LairStart::TransformationSequence(engine::CancellationToken token) {
    const engine::CancellationToken lifetime = LifetimeToken();
    co_await _transformCutscene->Play();
    // Tests the lifetime and not `token`: a death lets the cutscenes and the state change go
    // through, while the end of the scene stops the routine here.
    lifetime.ThrowIfCancellationRequested();
    Antagonist->MoveToState<AntagonistBrain::States::LookAroundState>();
    co_await _fadeOutCutscene->Play();
    lifetime.ThrowIfCancellationRequested();
    ChangeState(LairState::Default);
    _dropPetard->ExplodeAtPoint(_distractPoint->position());
    _antagonistAbilities->SetActiveAbilities(true);
    for (std::size_t i = 0; i < _phrasesAfterCutscene.size(); ++i) {
        const auto& phrase = _phrasesAfterCutscene[i];
        if (!phrase) continue;
        // The priority follows the index, and a null entry is skipped but keeps its number: with a
        // first priority of 5 and three entries whose second is null, the phrases get 5 and 7.
        _phrasePlayer->TryPlay(*phrase, _firstPhrasePriority + static_cast<int>(i));
        // Waits out the clip so that the phrases follow one another; a cancelled token throws here
        // and ends the sequence.
        co_await engine::Delay(ClipLength(*phrase), token);
    }
    co_await engine::Delay(_delayBeforeRadio, token);
    _radioCall->Call(*_radioCutscene);
}

void LairDefault::OnInitialize() {
    engine::Log::Info("Start Lair Default");
}

}  // namespace MainGame::States
