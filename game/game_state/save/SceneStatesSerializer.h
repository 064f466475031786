#pragma once
// The scene's recorder and reader of one state kind T (OpeningState, DisposableState, CollectableState):
// it copies the states of the scene's state components into the project-wide collector when asked
// (RefreshSceneStates: leaving for another gameplay scene, or the player being restored) and answers the
// saved state of an id when the scene is restored (SceneLoader, SceneCollectables).
//
// Bound in the scene container as "self and interfaces" (IRefreshableState, engine::IDisposable), single,
// one per kind, with the scene's state components of that kind:
//
//   Bind<SceneStatesSerializer<OpeningState>>()
//       .WithInterfaces<IRefreshableState, engine::IDisposable>().AsSingle()
//       .FromFactory([&scene](Resolver& r) {
//           return std::make_shared<SceneStatesSerializer<OpeningState>>(
//               r.Resolve<GameEnder>(), r.Resolve<StateSerializer>(),
//               SceneStatesSerializer<OpeningState>::FindStatables(scene));
//       });
//
// Once disposed (the scene's end, or the game ender's OnRestart) it records nothing and restores nothing.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/Enums.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/core/TypeExtension.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/save/ISerializeState.h"
#include "game/game_state/save/IStateCollector.h"
#include "game/game_state/save/StateData.h"

namespace MainGame::Serialization {

template <engine::NamedEnum T>
class SceneStatesSerializer final : public engine::IDisposable, public IRefreshableState {
public:
    using Statable = engine::Ref<ISerializeState<T>>;

    // Subscribes Dispose to the game ender's OnRestart, so nothing of the old scene is recorded once a
    // restart has begun.
    SceneStatesSerializer(std::shared_ptr<GameEnder> gameEnder, std::shared_ptr<IStateCollector> serializer,
                          const std::vector<ISerializeState<T>*>& statables)
        : _gameEnder(std::move(gameEnder)), _serializer(std::move(serializer)) {
        _statables.reserve(statables.size());
        for (ISerializeState<T>* statable : statables) _statables.emplace_back(statable);
        _restart = _gameEnder->OnRestart.Connect([this] { Dispose(); });
    }
    SceneStatesSerializer(const SceneStatesSerializer&) = delete;
    SceneStatesSerializer& operator=(const SceneStatesSerializer&) = delete;

    // Every state component of kind T in the scene, inactive objects included (a hidden object keeps its
    // state), in scene order.
    [[nodiscard]] static std::vector<ISerializeState<T>*> FindStatables(const engine::Scene& scene) {
        return scene.FindObjectsOfType<ISerializeState<T>>(true);
    }

    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        _restart.Reset();
    }
    [[nodiscard]] bool Disposed() const { return _disposed; }

    // The state components in their order; none, with an error logged, once disposed. A component whose
    // object has been destroyed reads as null.
    [[nodiscard]] std::vector<Statable> GetStates() const {
        if (_disposed) {
            LogDisposed();
            return {};
        }
        return _statables;
    }

    // The saved state of `id`, read from its member name (or its number). False with member 0 when nothing
    // is saved, when the saved text names no member (skipped with a warning), or once disposed (logged).
    [[nodiscard]] bool TryGetData(const std::string& id, T& state) const {
        state = T{};
        if (_disposed) {
            LogDisposed();
            return false;
        }
        StateData data;
        if (!_serializer->TryGetData(id, data)) return false;
        if (const auto parsed = Parse(data.State)) {
            state = *parsed;
            return true;
        }
        engine::Log::Warning(engine::Format("Saved state {0} of {1} names no member of {2}: skipped",
                                            data.State, id,
                                            Utils::Extensions::TypeExtension::GetDisplayName<T>()));
        return false;
    }

    // Records the current state of every live component, except a deactivated one: the copy hidden in
    // favour of another scene's keeps whatever its id holds. Only the collector in memory changes.
    void RefreshStates() override {
        if (_disposed) return;
        for (const Statable& statable : _statables) {
            ISerializeState<T>* state = statable.Get();
            if (!state) continue;
            if (auto* deactivatable = dynamic_cast<IDeactivatableSerializeState<T>*>(state);
                deactivatable && deactivatable->Deactivated())
                continue;
            _serializer->SetData(StateData{state->Id(), std::string(EnumName(state->GetEnumState()))});
        }
    }

private:
    // A member name, or a decimal text taken as a member's value.
    static std::optional<T> Parse(const std::string& text) {
        if (auto named = engine::TryParseEnum<T>(text)) return named;
        if (text.empty() || text.size() > 9) return std::nullopt;
        std::size_t start = text[0] == '-' ? 1 : 0;
        if (start == text.size()) return std::nullopt;
        for (std::size_t i = start; i < text.size(); ++i)
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
        const T value = static_cast<T>(std::stoi(text));
        if (!engine::IsDefined(value)) return std::nullopt;
        return value;
    }

    void LogDisposed() const {
        engine::Log::Error(engine::Format("{0} already disposed",
                                          Utils::Extensions::TypeExtension::GetDisplayTypeName(*this)));
    }

    std::shared_ptr<GameEnder> _gameEnder;
    std::shared_ptr<IStateCollector> _serializer;
    std::vector<Statable> _statables;
    engine::Subscription _restart;
    bool _disposed = false;
};

}  // namespace MainGame::Serialization
