#pragma once
// The state components of saved scene objects: each names its object by a persistent id and reads and
// writes the object's state through the object's switcher (a door, a used-up object). The scene's
// SceneStatesSerializer<T> records them; SceneLoader restores them.
//
//   {"type": "SerializeDisposableState", "_uniqueId": "Chest:UniqueId", "_switcher": "Chest",
//    "_deactivator": "Chest:DefaultDeactivator", "_priority": 0}
//
// The id is the UniqueId's when `_isUniqueId` is set (the default), else `_entityData`'s: objects that take
// it from one shared entity record share one saved state. The event lists are given in code.

#include <memory>
#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Exception.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/UniqueId.h"
#include "game/core/EntityData.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/save/ISerializeState.h"
#include "game/interaction/IEnvironmentDisposable.h"
#include "game/interaction/InteractableEntity.h"
#include "game/save/OpeningState.h"
#include "game/save/StateSwitcher.h"

namespace MainGame::Serialization {

template <class T>
class SerializeState : public engine::Behaviour, public virtual ISerializeState<T> {
public:
    // The editor data, for objects made in code.
    struct Settings {
        engine::Ref<engine::UniqueId> uniqueId;
        std::shared_ptr<const IEntityData> entityData;  // used instead when set and uniqueId is not
        int priority = 0;
        engine::Ref<Interaction::IInteractableSwitcher<T>> switcher;
    };

    static void Describe(engine::Fields<SerializeState>& f) {
        f.Field("_isUniqueId", &SerializeState::_isUniqueId)
            .Ref("_uniqueId", &SerializeState::_uniqueId)
            .Asset("_entityData", &SerializeState::_entityData)
            .Field("_priority", &SerializeState::_priority)
            .Ref("_switcher", &SerializeState::_switcher);
    }

    // The switcher applies its state, then the kind's own consequences.
    void Initialize() override {
        _switcher->Initialize();
        OnInitialize();
    }
    [[nodiscard]] int Priority() const override { return _priority; }
    // An unset source is a content error, reported by name rather than as a crash.
    [[nodiscard]] std::string Id() const override {
        if (_isUniqueId) return _uniqueId->Id();
        if (!_entityData)
            throw engine::InvalidOperationException("The state component of " + name() +
                                                    " takes its id from entity data but has none");
        return _entityData->Id();
    }
    [[nodiscard]] T GetEnumState() const override { return _switcher->StateTitle(); }
    // Every switcher is also the object's state switcher (both interfaces stand for one object).
    void MoveToState(T state) override {
        auto* switcher = dynamic_cast<Interaction::IStateSwitcher<T>*>(&*_switcher);
        if (!switcher)
            throw engine::InvalidOperationException("The switcher of " + name() + " cannot move to a state");
        switcher->MoveToState(state);
    }

protected:
    SerializeState() = default;
    explicit SerializeState(Settings settings)
        : _isUniqueId(!settings.entityData || settings.uniqueId),
          _uniqueId(std::move(settings.uniqueId)),
          _entityData(std::move(settings.entityData)),
          _priority(settings.priority),
          _switcher(std::move(settings.switcher)) {}
    SerializeState(const SerializeState&) = default;

    virtual void OnInitialize() {}

private:
    bool _isUniqueId = true;
    engine::Ref<engine::UniqueId> _uniqueId;
    std::shared_ptr<const IEntityData> _entityData;
    int _priority = 0;
    engine::Ref<Interaction::IInteractableSwitcher<T>> _switcher;
};

// A door or opening: a door restored as locked runs its unavailable events (lights out, a chain shown).
class SerializeOpenState final : public SerializeState<States::Opening::OpeningState> {
public:
    HUSH_CLONABLE(SerializeOpenState)
    static void Describe(engine::Fields<SerializeOpenState>& f) {
        f.Base<SerializeState<States::Opening::OpeningState>>();
    }

    SerializeOpenState() = default;
    explicit SerializeOpenState(Settings settings, Events::EventList initializeUnavailable = {})
        : SerializeState(std::move(settings)), _initializeUnavailable(std::move(initializeUnavailable)) {}
    SerializeOpenState(const SerializeOpenState&) = default;

protected:
    void OnInitialize() override;

private:
    Events::EventList _initializeUnavailable;
};

// A used-up object. Its copy in a scene other than the one its cross-scene choice names is deactivated
// instead of restored, and is then no longer recorded: the state saved for its id stays as it was.
class SerializeDisposableState final : public SerializeState<Interaction::DisposableState>,
                                       public IDeactivatableSerializeState<Interaction::DisposableState> {
public:
    HUSH_CLONABLE(SerializeDisposableState)
    static void Describe(engine::Fields<SerializeDisposableState>& f) {
        f.Base<SerializeState<Interaction::DisposableState>>().Ref("_deactivator",
                                                                   &SerializeDisposableState::_deactivator);
    }

    SerializeDisposableState() = default;
    explicit SerializeDisposableState(Settings settings,
                                      engine::Ref<Interaction::ICrossSceneDeactivator> deactivator,
                                      Events::EventList initializeUnavailable = {},
                                      Events::EventList initializeAvailable = {})
        : SerializeState(std::move(settings)),
          _initializeUnavailable(std::move(initializeUnavailable)),
          _initializeAvailable(std::move(initializeAvailable)),
          _deactivator(std::move(deactivator)) {}
    SerializeDisposableState(const SerializeDisposableState&) = default;

    [[nodiscard]] bool Deactivated() const override { return _deactivated; }
    // Set once per scene visit and never cleared; the next visit has new components.
    void Deactivate() override;

protected:
    void OnInitialize() override;

private:
    Events::EventList _initializeUnavailable;
    Events::EventList _initializeAvailable;
    engine::Ref<Interaction::ICrossSceneDeactivator> _deactivator;
    bool _deactivated = false;
};

}  // namespace MainGame::Serialization
