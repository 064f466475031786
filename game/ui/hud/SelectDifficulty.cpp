/*
 * Finds the term of a difficulty in the phone or desktop list and puts it on the text; a click and
 * SetDefaultLabel both lead here.
 */
#include "game/ui/hud/SelectDifficulty.h"

namespace MainGame::UI {

void DifficultyDescription::OnCloned(const engine::CloneMap& map) {
    map.Remap(_text);
}

void DifficultyDescription::SetDescription(Difficulty difficulty) {
    const bool mobile = !_platformSettings || _platformSettings->IsMobile();
    const auto& descriptions = mobile ? _descriptions : _descriptionsPC;
    // The first entry with the key wins; later duplicates are not reached.
    for (const auto& entry : descriptions) {
        if (entry.Key != difficulty) continue;
        engine::Required(_text, "DifficultyDescription", "_text").SetTerm(entry.Value);
        return;
    }
}

void SelectDifficulty::OnCloned(const engine::CloneMap& map) {
    // The base call remaps the labels, which this override would otherwise leave out.
    MenuLabelSelector::OnCloned(map);
    map.Remap(_description);
}

}  // namespace MainGame::UI
