/*
 * Describes hints as content data: how a hint looks, which parts start open and which other hints
 * it links to. Describe ties the fields to their content keys, and the getters serve the run-time
 * side: HintState takes the opening, visible type and link settings from here, and Hint takes the
 * sprite and tab. Links are shared pointers to const data, so several hints can refer to the same
 * one.
 */
#pragma once
// The designers' hints: one per hinted entity, and the set of all hints of the game.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "game/ui/hints/HintOpening.h"

namespace MainGame::Data::Hints {

struct HintData {
    // The id of the hinted entity's data; it identifies the hint.
    std::string _id;
    std::string _sprite;
    // The path of the scene the hint points to when nothing tracked tells otherwise.
    std::string _defaultScene;
    // Another hint whose entity's scene this one shows.
    std::shared_ptr<const HintData> _copyeFrom;
    std::string _description;
    MainGame::Hints::HintsTab _tab = MainGame::Hints::HintsTab::Items;
    // Used when a HintState is built without a saved visualization.
    MainGame::Hints::VisualizationType _defaultVisibleType = MainGame::Hints::VisualizationType::Visible;
    // HintState combines these with the saved parts by a logical or when it is built, so a saved
    // false does not close a part that is true here.
    MainGame::Hints::HintOpening _opening;
    // The hints this one links to; GetLinksKeys skips null entries.
    std::vector<std::shared_ptr<const HintData>> _hints;
    // Read by LinksHintState::TryComplete; with false, finished links do not complete this hint.
    bool _completeIfLinksCompleted = true;

    static void Describe(engine::Fields<HintData>& f) {
        f.Field("_id", &HintData::_id)
            .Field("_sprite", &HintData::_sprite)
            .Field("_defaultScene", &HintData::_defaultScene)
            .Asset("_copyeFrom", &HintData::_copyeFrom)
            .Field("_description", &HintData::_description)
            .Field("_tab", &HintData::_tab)
            .Field("_defaultVisibleType", &HintData::_defaultVisibleType)
            .Field("_opening", &HintData::_opening)
            .Asset("_hints", &HintData::_hints)
            .Field("_completeIfLinksCompleted", &HintData::_completeIfLinksCompleted);
    }

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    [[nodiscard]] const std::string& DefaultScene() const { return _defaultScene; }
    [[nodiscard]] const std::shared_ptr<const HintData>& CopyeFrom() const { return _copyeFrom; }
    // Returns a copy, unlike the other string getters, so it stays valid after the data is gone.
    [[nodiscard]] std::string Description() const { return _description; }
    [[nodiscard]] MainGame::Hints::HintsTab Tab() const { return _tab; }
    [[nodiscard]] MainGame::Hints::VisualizationType DefaultVisibleType() const {
        return _defaultVisibleType;
    }
    [[nodiscard]] MainGame::Hints::HintOpening Opening() const { return _opening; }
    [[nodiscard]] const std::vector<std::shared_ptr<const HintData>>& GetHints() const { return _hints; }
    [[nodiscard]] bool CompleteIfLinksCompleted() const { return _completeIfLinksCompleted; }

    // Ids keep the list's order and any duplicates. Links to "a", null and "b" give "a", "b", so
    // an index here may not match one in _hints.
    [[nodiscard]] std::vector<std::string> GetLinksKeys() const {
        std::vector<std::string> keys;
        keys.reserve(_hints.size());
        for (const auto& hint : _hints)
            if (hint) keys.push_back(hint->_id);
        return keys;
    }
};

struct HintDataSet {
    std::vector<std::shared_ptr<const HintData>> _hints;
    float _selectHintTime = 0.0f;

    static void Describe(engine::Fields<HintDataSet>& f) {
        f.Asset("_hints", &HintDataSet::_hints).Field("_selectHintTime", &HintDataSet::_selectHintTime);
    }

    [[nodiscard]] const std::vector<std::shared_ptr<const HintData>>& GetHints() const { return _hints; }
    [[nodiscard]] float SelectHintTime() const { return _selectHintTime; }
};

}  // namespace MainGame::Data::Hints
