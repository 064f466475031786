/*
 * Puts the caught player at one of the scene's places and afterwards plays that place's wake-up
 * scene. TryRestore picks the place and keeps it in _abducting, where PlayAnimation looks it up,
 * so TryRestore has to come first. Each event is raised only once its step has gone through.
 */
#include "game/antagonist/PlayerAbduction.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "engine/core/Random.h"
#include "game/antagonist/Antagonist.h"
#include "game/game_state/GameState.h"
#include "game/player/Player.h"

namespace MainGame {

PlayerAbduction::PlayerAbduction(std::shared_ptr<Character::Player> player,
                                 std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                                 std::shared_ptr<GameState> gameState,
                                 std::vector<engine::Ref<Place>> abuctings)
    : _player(engine::NotNull(std::move(player), "player")),
      _antagonist(std::move(antagonist)),
      _gameState(engine::NotNull(std::move(gameState), "gameState")),
      _abuctings(std::move(abuctings)) {}

void PlayerAbduction::Initialize() {
    for (const auto& place : _abuctings)
        if (Place* alive = place.Get()) alive->Initialize();
}

PlayerAbduction::Place* PlayerAbduction::ChoosePlace() const {
    std::vector<Place*> places;
    for (const auto& place : _abuctings)
        if (Place* alive = place.Get()) places.push_back(alive);
    // A continued run returns from this block in either case, so it draws no random number. If two
    // places share the saved type, the first one in _abuctings is taken.
    if (_gameState->Continue()) {
        for (Place* place : places)
            if (place->Type() == _gameState->AbductionType()) return place;
        return nullptr;
    }
    if (places.empty()) return nullptr;
    return places[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(places.size())))];
}

bool PlayerAbduction::TryRestore() {
    Place* place = ChoosePlace();
    // Stored before the null test, so a failed attempt also forgets the place of an earlier one
    // and PlayAnimation then returns at once.
    _abducting = place;
    if (!place) return false;
    place->Restore(_antagonist.get(), *_player);
    OnAbduct.Invoke(place->Type());
    return true;
}

engine::Task<> PlayerAbduction::PlayAnimation(engine::CancellationToken token) {
    Place* place = _abducting.Get();
    if (!place || token.IsCancellationRequested()) co_return;
    auto play = place->PlayAnimation(token);
    co_await play;
    if (token.IsCancellationRequested()) co_return;
    OnAbductAnimationEnd.Invoke();
}

}  // namespace MainGame
