#pragma once
// The run-time state of one hint (its scene, whether it is done, how it is shown, which parts are open), and
// the wrapper that completes a hint once the hints it links to are done.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintOpening.h"

namespace MainGame::Hints {

class IHintState {
public:
    virtual ~IHintState() = default;
    // Raised with the state whose visualization changed.
    virtual engine::Event<IHintState&>& OnVisualizationChanged() = 0;
    [[nodiscard]] virtual const Data::Hints::HintData& HintData() const = 0;
    [[nodiscard]] virtual Hints::VisualizationType VisualizationType() const = 0;
    [[nodiscard]] virtual const std::string& ScenePath() const = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual HintOpening Opening() const = 0;
};

class IExecutableHintState : public IHintState {
public:
    virtual engine::Event<>& OnHintCompleted() = 0;
    [[nodiscard]] virtual bool Done() const = 0;
};

class HintState final : public IExecutableHintState {
public:
    // A fresh hint: the data's open parts plus the saved ones, the data's visualization, not done.
    HintState(std::shared_ptr<const Data::Hints::HintData> hintData, HintOpening opening,
              std::string scenePath);
    // A restored hint: the same opening rule, the saved done flag and visualization.
    HintState(std::shared_ptr<const Data::Hints::HintData> hintData, HintOpening opening,
              std::string scenePath, bool done, Hints::VisualizationType visualization);

    engine::Event<IHintState&>& OnVisualizationChanged() override { return _onVisualizationChanged; }
    engine::Event<>& OnHintCompleted() override { return _onHintCompleted; }

    [[nodiscard]] const Data::Hints::HintData& HintData() const override { return *_hintData; }
    [[nodiscard]] const std::shared_ptr<const Data::Hints::HintData>& HintDataPtr() const {
        return _hintData;
    }
    [[nodiscard]] Hints::VisualizationType VisualizationType() const override { return _visualizationType; }
    [[nodiscard]] const std::string& ScenePath() const override { return _scenePath; }
    [[nodiscard]] const std::string& Id() const override { return _hintData->Id(); }
    [[nodiscard]] HintOpening Opening() const override { return _opening; }
    [[nodiscard]] bool Done() const override { return _done; }
    [[nodiscard]] bool CompleteIfLinksCompleted() const { return _hintData->CompleteIfLinksCompleted(); }
    [[nodiscard]] std::vector<std::string> GetLinksKeys() const { return _hintData->GetLinksKeys(); }

    void ChangeDescriptionOpening(bool open) { _opening.IsDescriptionOpen = open; }
    void ChangeSceneOpening(bool open) { _opening.IsSceneOpen = open; }
    void ChangeLinksOpening(bool open) { _opening.IsLinksOpen = open; }
    void SetScene(std::string scenePath) { _scenePath = std::move(scenePath); }
    // Raises OnVisualizationChanged only for a change.
    void SetVisualizationType(Hints::VisualizationType type);
    // One-way: false, or a hint already done, changes nothing.
    void SetCompleted(bool done);

private:
    engine::Event<IHintState&> _onVisualizationChanged;
    engine::Event<> _onHintCompleted;
    std::shared_ptr<const Data::Hints::HintData> _hintData;
    HintOpening _opening;
    Hints::VisualizationType _visualizationType;
    std::string _scenePath;
    bool _done = false;
};

class LinksHintState final : public IHintState {
public:
    LinksHintState(std::shared_ptr<Hints::HintState> state,
                   std::vector<std::shared_ptr<Hints::HintState>> links);
    LinksHintState(const LinksHintState&) = delete;
    LinksHintState& operator=(const LinksHintState&) = delete;

    // Removes the subscriptions on the linked and own states.
    void Dispose();

    // Raised with this wrapper when the wrapped state's visualization changes.
    engine::Event<IHintState&>& OnVisualizationChanged() override { return _onVisualizationChanged; }
    [[nodiscard]] const Data::Hints::HintData& HintData() const override { return _state->HintData(); }
    [[nodiscard]] Hints::VisualizationType VisualizationType() const override {
        return _state->VisualizationType();
    }
    [[nodiscard]] const std::string& ScenePath() const override { return _state->ScenePath(); }
    [[nodiscard]] const std::string& Id() const override { return _state->Id(); }
    [[nodiscard]] HintOpening Opening() const override { return _state->Opening(); }
    [[nodiscard]] bool CompleteIfLinksCompleted() const { return _state->CompleteIfLinksCompleted(); }

    [[nodiscard]] const std::shared_ptr<Hints::HintState>& HintState() const { return _state; }
    [[nodiscard]] const std::vector<std::shared_ptr<Hints::HintState>>& Links() const { return _links; }
    void SetCompleted(bool done) { _state->SetCompleted(done); }

private:
    void TryComplete();

    engine::Event<IHintState&> _onVisualizationChanged;
    std::shared_ptr<Hints::HintState> _state;
    std::vector<std::shared_ptr<Hints::HintState>> _links;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Hints
