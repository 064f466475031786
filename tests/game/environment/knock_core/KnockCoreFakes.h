#pragma once
// Scripted interactions and results for the core's tests: each result counts what the manager did with it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/pools/IPoolable.h"

namespace knock_core_fakes {

// What every fake result did, in order: "process <name>", "dispose <name>", "keep <name>", "step <name>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class FakeResult : public Knock::Interactions::IInteractionResult,
                   public Knock::Utility::ObjectPool::IPoolable {
public:
    void Retrieve() override { _available = false; }
    void MakeAvailable() override { _available = true; }
    [[nodiscard]] bool IsAvailable() const override { return _available; }

    [[nodiscard]] bool IsValid() const override { return valid; }
    void Process(Knock::Objects::IKnockObject*) override { Journal().push_back("process " + name); }
    void Dispose() override {
        Journal().push_back("dispose " + name);
        MakeAvailable();
    }

    std::string name;
    bool valid = true;

private:
    bool _available = true;
};

// Alive while kept alive once per step: a step without KeepAlive marks it ended.
class FakeContinuousResult : public Knock::Interactions::IContinuousInteractionResult,
                             public Knock::Utility::ObjectPool::IPoolable {
public:
    void Retrieve() override {
        _available = false;
        alive = true;
        kept = true;
    }
    void MakeAvailable() override { _available = true; }
    [[nodiscard]] bool IsAvailable() const override { return _available; }

    [[nodiscard]] bool IsValid() const override { return true; }
    void Process(Knock::Objects::IKnockObject*) override { Journal().push_back("process " + name); }
    void Dispose() override {
        Journal().push_back("dispose " + name);
        MakeAvailable();
    }
    [[nodiscard]] std::uint64_t Key() const override { return key; }
    void SetKey(std::uint64_t value) override { key = value; }
    [[nodiscard]] bool IsAlive() const override { return alive; }
    void FixedUpdate() override {
        Journal().push_back("step " + name);
        alive = kept;
        kept = false;
    }
    void KeepAlive(Knock::Interactions::IInteractionResult*) override {
        Journal().push_back("keep " + name);
        kept = true;
    }

    std::string name;
    std::uint64_t key = 0;
    bool alive = true;
    bool kept = true;

private:
    bool _available = true;
};

// Gives one result per contact from the manager's class pools: a continuous one for slides and rolls when
// `continuous`, else a plain one; `valid` false makes invalid ones.
class FakeInteraction final : public Knock::Interactions::KnockInteractionBase {
public:
    explicit FakeInteraction(std::string name, bool valid = true, bool continuous = false)
        : name(std::move(name)), valid(valid), continuous(continuous) {}

    [[nodiscard]] Knock::Interactions::IInteractionResult* GetInteractionResult(
        const Knock::Data::InteractionData& data) const override {
        ++asked;
        if (continuous && data.InteractionType != Knock::Data::InteractionData::InteractionTypeCollision) {
            std::uint64_t key = 0;
            if (!Knock::KnockInteractionUtilities::GetKeyAndValidate(data, *this, key)) return nullptr;
            FakeContinuousResult* result = nullptr;
            Knock::KnockManagerInstance::TryGetInteractionResultFromPool("FakeContinuousResult", result);
            result->name = name;
            result->key = key;
            return result;
        }
        FakeResult* result = nullptr;
        Knock::KnockManagerInstance::TryGetInteractionResultFromPool("FakeResult", result);
        result->name = name;
        result->valid = valid;
        return result;
    }

    void Preload() const override { ++preloaded; }

    std::string name;
    bool valid;
    bool continuous;
    mutable int asked = 0;
    mutable int preloaded = 0;
};

}  // namespace knock_core_fakes
