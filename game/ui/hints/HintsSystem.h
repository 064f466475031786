#pragma once
// The registry of the hints' states for the whole run: builds, saves ("Hints"), loads and completes them,
// and opens their parts. Where no ad pays for a part, the difficulty's budget limits them; the count opened
// from it is kept in the preference "OpenHintsCount".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/save/Serializers.h"
#include "game/ui/ads/AdsVisualizer.h"
#include "game/ui/hints/HintComponent.h"
#include "game/ui/hints/HintCountSet.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintState.h"
#include "game/ui/hints/HintsSerializer.h"

namespace MainGame {
class GameState;
}

namespace MainGame::Hints {

// A page part's request to open its part of a hint. The part's type is taken at once, so a reward that
// arrives after the page was torn down still opens the part the player paid for.
struct HintUnlock {
    HintUnlock(HintComponent& component, std::shared_ptr<const IHintState> state)
        : Component(&component), Type(component.Type()), State(std::move(state)) {}

    // Shown once its part is open; empty when it is gone by then.
    engine::Ref<HintComponent> Component;
    HintType Type;
    std::shared_ptr<const IHintState> State;
};

class HintsSystem final : public Serialization::IProgressSerializer, public engine::IDisposable {
public:
    static constexpr std::string_view OpenHintsCount = "OpenHintsCount";

    using VisualizationMap =
        std::vector<std::pair<std::shared_ptr<const Data::Hints::HintData>, Hints::VisualizationType>>;

    // The rewarded ad's reward for one locked part: opens it.
    class HintReward final : public Ads::IRewarding {
    public:
        HintReward(std::shared_ptr<HintsSystem> hintsSystem, HintUnlock unlock)
            : _hintsSystem(std::move(hintsSystem)), _unlock(std::move(unlock)) {}
        // Logs "Get hint reward", then UnlockHint.
        void GetReward() override;

    private:
        std::shared_ptr<HintsSystem> _hintsSystem;
        HintUnlock _unlock;
    };

    // Reads the opened-parts count; the registry stays empty until the first load or clear. Without a count
    // set every difficulty's budget is DefaultHintsCount.
    HintsSystem(std::shared_ptr<Serialization::HintsSerializer> hintsSerializer,
                std::shared_ptr<const Serialization::ItemsTracking> itemsTracking,
                std::shared_ptr<const Data::Hints::HintDataSet> dataSet,
                std::shared_ptr<const Data::Hints::HintCountSet> hintCountSet,
                std::shared_ptr<const PlatformSettings> platformSettings,
                std::shared_ptr<const GameState> gameState);

    [[nodiscard]] std::string Id() const override { return "Hints"; }
    // Also stores the opened-parts count in the preferences.
    std::string GetSerializedData() override;
    // Re-reads and announces the opened-parts count, then restores the saved hints; an empty text restores
    // none and is true. A saved hint the data set lacks rebuilds fresh states and is false.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // Fresh states for every hint. Away from mobile, where no ad pays for opened parts, the budget and the
    // opened parts start over too.
    void Clear() override;
    void Dispose() override;

    [[nodiscard]] float SelectHintTime() const { return _dataSet->SelectHintTime(); }
    [[nodiscard]] std::vector<std::shared_ptr<IExecutableHintState>> GetHints() const;
    [[nodiscard]] int GetHintsNumber() const { return static_cast<int>(_hints.size()); }
    [[nodiscard]] int GetCompletedHintsNumber() const;
    [[nodiscard]] bool IsCompleted(const std::string& id) const;
    // Completes a known hint that is not done yet, then raises OnHintDone.
    void SetCompleted(const std::string& id);
    // The type for every hint of the set that is in the registry, then one OnHintsUpdated.
    void SetVisualizationType(const Data::Hints::HintDataSet& dataSet, Hints::VisualizationType type);
    void SetVisualizationType(const VisualizationMap& types);
    // The hint's scene becomes that of the tracked item with its id, or none once the item is not tracked;
    // OnHintsUpdated is raised even for an unknown id.
    void UpdateSceneFor(const std::string& id);
    // The same for every known id, with one OnHintsUpdated at the end.
    void UpdateSceneFor(const std::vector<std::string>& ids);
    // The current difficulty's budget of opened parts.
    [[nodiscard]] int GetMaxHintsCount() const;
    [[nodiscard]] int GetCurrentOpenHints() const { return _openHintsCount; }
    [[nodiscard]] int GetRemainingHints() const { return GetMaxHintsCount() - _openHintsCount; }
    // Opens the part the component stands for and saves "HintsOpening" at once. Away from mobile the part
    // takes one unit of the budget, and nothing opens once the budget is spent.
    void UnlockHint(const HintUnlock& unlock);

    engine::Event<IHintState&> OnHintUpdated;
    engine::Event<IHintState&> OnHintDone;
    engine::Event<> OnHintsUpdated;
    engine::Event<int> OnHintsCountUpdate;

private:
    void ClearTemporary();
    void Subscribe();
    void StoreOpenHintsCount(int count);
    void SaveOpening();
    void UpdateScene(LinksHintState& hint);
    [[nodiscard]] std::shared_ptr<LinksHintState> Find(const std::string& id) const;

    std::shared_ptr<Serialization::HintsSerializer> _hintsSerializer;
    std::shared_ptr<const Serialization::ItemsTracking> _itemsTracking;
    std::shared_ptr<const Data::Hints::HintDataSet> _dataSet;
    std::shared_ptr<const Data::Hints::HintCountSet> _hintCountSet;
    std::shared_ptr<const PlatformSettings> _platformSettings;
    std::shared_ptr<const GameState> _gameState;
    int _openHintsCount = 0;
    Serialization::HintsSerializer::HintsDictionary _hints;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Hints
