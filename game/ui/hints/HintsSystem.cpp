/*
 * Holds one LinksHintState per hint id in _hints and reports changes as events. TryDeserialize or
 * Clear fills the registry; both drop the old subscriptions, swap the states and subscribe again,
 * and after that the setters reach a hint by id through Find. UnlockHint opens one part and writes
 * the result at once, unlike completion and looks, which wait for GetSerializedData. The count of
 * opened parts is kept apart from the states, in _openHintsCount and in the preferences.
 */
#include "game/ui/hints/HintsSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/game_state/GameState.h"

namespace MainGame::Hints {

HintsSystem::HintsSystem(std::shared_ptr<Serialization::HintsSerializer> hintsSerializer,
                         std::shared_ptr<const Serialization::ItemsTracking> itemsTracking,
                         std::shared_ptr<const Data::Hints::HintDataSet> dataSet,
                         std::shared_ptr<const Data::Hints::HintCountSet> hintCountSet,
                         std::shared_ptr<const PlatformSettings> platformSettings,
                         std::shared_ptr<const GameState> gameState)
    : _hintsSerializer(std::move(hintsSerializer)),
      _itemsTracking(std::move(itemsTracking)),
      _dataSet(std::move(dataSet)),
      _hintCountSet(std::move(hintCountSet)),
      _platformSettings(std::move(platformSettings)),
      _gameState(std::move(gameState)) {
    _openHintsCount = engine::Preferences::Instance().GetInt(OpenHintsCount, 0);
}

void HintsSystem::Dispose() {
    _subscriptions.clear();
}

std::string HintsSystem::GetSerializedData() {
    engine::Log::Info("Save hints in file");
    // The count goes to the preferences, not into the returned text, which holds only the hints.
    StoreOpenHintsCount(_openHintsCount);
    std::vector<std::shared_ptr<LinksHintState>> hints;
    hints.reserve(_hints.size());
    for (const auto& [id, hint] : _hints) hints.push_back(hint);
    return _hintsSerializer->GetSerializedData(&hints);
}

bool HintsSystem::TryDeserialize(const std::optional<std::string>& json) {
    _subscriptions.clear();
    _openHintsCount = engine::Preferences::Instance().GetInt(OpenHintsCount, 0);
    OnHintsCountUpdate.Invoke(_openHintsCount);

    // Loaded into a local first, so a partial result never reaches _hints; on failure
    // ClearTemporary fills it from the data set instead.
    Serialization::HintsSerializer::HintsDictionary hints;
    if (!_hintsSerializer->TryDeserialize(json, hints)) {
        ClearTemporary();
        return false;
    }
    _hints = std::move(hints);
    Subscribe();
    return true;
}

void HintsSystem::Clear() {
    if (!_platformSettings->IsMobile()) {
        StoreOpenHintsCount(0);
        _openHintsCount = 0;
        OnHintsCountUpdate.Invoke(0);
        // Must come before ClearTemporary: CreateHints reads this record back, so the old opened
        // parts would return in the fresh states if it were emptied later.
        _hintsSerializer->SaveOpening({});
    }
    ClearTemporary();
}

void HintsSystem::ClearTemporary() {
    _subscriptions.clear();
    _hints = _hintsSerializer->CreateHints(_dataSet->GetHints());
    Subscribe();
}

// Only appends, so both callers clear _subscriptions first. The handlers capture this, and Dispose
// releases them by clearing the list.
void HintsSystem::Subscribe() {
    for (const auto& [id, hint] : _hints) {
        _subscriptions.push_back(hint->OnVisualizationChanged().Connect(
            [this](IHintState& state) { OnHintUpdated.Invoke(state); }));
    }
}

void HintsSystem::StoreOpenHintsCount(int count) {
    auto& preferences = engine::Preferences::Instance();
    preferences.SetInt(OpenHintsCount, count);
    (void)preferences.Save();
}

std::shared_ptr<LinksHintState> HintsSystem::Find(const std::string& id) const {
    auto found = _hints.find(id);
    return found == _hints.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<IExecutableHintState>> HintsSystem::GetHints() const {
    std::vector<std::shared_ptr<IExecutableHintState>> states;
    states.reserve(_hints.size());
    for (const auto& [id, hint] : _hints) states.push_back(hint->HintState());
    return states;
}

int HintsSystem::GetCompletedHintsNumber() const {
    int completed = 0;
    for (const auto& [id, hint] : _hints) completed += hint->HintState()->Done() ? 1 : 0;
    return completed;
}

bool HintsSystem::IsCompleted(const std::string& id) const {
    auto hint = Find(id);
    return hint && hint->HintState()->Done();
}

void HintsSystem::SetCompleted(const std::string& id) {
    auto hint = Find(id);
    // A second call for the same hint stops here, so OnHintDone is raised once per completion.
    if (!hint || hint->HintState()->Done()) return;
    hint->SetCompleted(true);
    OnHintDone.Invoke(*hint);
}

void HintsSystem::SetVisualizationType(const Data::Hints::HintDataSet& dataSet,
                                       Hints::VisualizationType type) {
    for (const auto& data : dataSet.GetHints()) {
        if (!data) continue;
        if (auto hint = Find(data->Id())) hint->HintState()->SetVisualizationType(type);
    }
    OnHintsUpdated.Invoke();
}

void HintsSystem::SetVisualizationType(const VisualizationMap& types) {
    for (const auto& [data, type] : types) {
        if (!data) continue;
        if (auto hint = Find(data->Id())) hint->HintState()->SetVisualizationType(type);
    }
    OnHintsUpdated.Invoke();
}

void HintsSystem::UpdateScene(LinksHintState& hint) {
    std::string scene;
    // Cleared explicitly, so a failed lookup can't leave anything in scene; the hint then has an
    // empty scene rather than its default one.
    if (!_itemsTracking || !_itemsTracking->TryGetSceneFor(hint.Id(), scene)) scene.clear();
    hint.HintState()->SetScene(std::move(scene));
}

void HintsSystem::UpdateSceneFor(const std::string& id) {
    if (auto hint = Find(id)) UpdateScene(*hint);
    OnHintsUpdated.Invoke();
}

void HintsSystem::UpdateSceneFor(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (auto hint = Find(id)) UpdateScene(*hint);
    OnHintsUpdated.Invoke();
}

int HintsSystem::GetMaxHintsCount() const {
    if (!_hintCountSet || !_gameState) return Data::Hints::HintCountSet::DefaultHintsCount;
    // The difficulty is asked for on each call, so a change of it moves the budget without
    // touching the count of parts already opened.
    return _hintCountSet->GetHintsCount(_gameState->Difficulty());
}

void HintsSystem::UnlockHint(const HintUnlock& unlock) {
    // Looked up before the budget is touched, so an unknown hint costs nothing.
    auto hint = unlock.State ? Find(unlock.State->Id()) : nullptr;
    if (!hint) {
        engine::Log::Error("Cannot get hint by id");
        return;
    }
    if (!_platformSettings->IsMobile()) {
        // With a budget of 3 and 2 opened, this call goes on and makes it 3; the next one stops
        // here with 3 >= 3 and opens nothing.
        if (_openHintsCount >= GetMaxHintsCount()) return;
        ++_openHintsCount;
        // Stored now, like the opened part below, so quitting without saving progress gives back
        // no budget.
        StoreOpenHintsCount(_openHintsCount);
        OnHintsCountUpdate.Invoke(_openHintsCount);
    }
    switch (unlock.Type) {
        case HintType::Link:
            hint->HintState()->ChangeLinksOpening(true);
            break;
        case HintType::Scene:
            hint->HintState()->ChangeSceneOpening(true);
            break;
        case HintType::Description:
            hint->HintState()->ChangeDescriptionOpening(true);
            break;
    }
    // The part may be gone by the time an ad's reward arrives; the hint's state is opened and
    // saved regardless.
    if (auto* component = unlock.Component.Get()) component->SetVisible();
    SaveOpening();
}

void HintsSystem::SaveOpening() {
    // Every hint is passed, not just the changed one, because the serializer replaces the whole
    // record.
    std::vector<const IHintState*> states;
    states.reserve(_hints.size());
    for (const auto& [id, hint] : _hints) states.push_back(hint.get());
    _hintsSerializer->SaveOpening(states);
}

void HintsSystem::HintReward::GetReward() {
    engine::Log::Info("Get hint reward");
    _hintsSystem->UnlockHint(_unlock);
}

}  // namespace MainGame::Hints
