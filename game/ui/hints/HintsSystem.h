#pragma once
// The registry of the hints' states for the whole run: builds, saves ("Hints"), loads and completes them.
// The count of hint parts opened from the run's budget is kept in the preference "OpenHintsCount".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/PlatformSettings.h"
#include "game/save/Serializers.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintState.h"
#include "game/ui/hints/HintsSerializer.h"

namespace MainGame::Hints {

class HintsSystem final : public Serialization::IProgressSerializer, public engine::IDisposable {
public:
    static constexpr std::string_view OpenHintsCount = "OpenHintsCount";

    using VisualizationMap =
        std::vector<std::pair<std::shared_ptr<const Data::Hints::HintData>, Hints::VisualizationType>>;

    // Reads the opened-parts count; the registry stays empty until the first load or clear.
    HintsSystem(std::shared_ptr<Serialization::HintsSerializer> hintsSerializer,
                std::shared_ptr<const Data::Hints::HintDataSet> dataSet,
                std::shared_ptr<const PlatformSettings> platformSettings);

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
    [[nodiscard]] int GetCurrentOpenHints() const { return _openHintsCount; }

    engine::Event<IHintState&> OnHintUpdated;
    engine::Event<IHintState&> OnHintDone;
    engine::Event<> OnHintsUpdated;
    engine::Event<int> OnHintsCountUpdate;

private:
    void ClearTemporary();
    void Subscribe();
    void StoreOpenHintsCount(int count);
    [[nodiscard]] std::shared_ptr<LinksHintState> Find(const std::string& id) const;

    std::shared_ptr<Serialization::HintsSerializer> _hintsSerializer;
    std::shared_ptr<const Data::Hints::HintDataSet> _dataSet;
    std::shared_ptr<const PlatformSettings> _platformSettings;
    int _openHintsCount = 0;
    Serialization::HintsSerializer::HintsDictionary _hints;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Hints
