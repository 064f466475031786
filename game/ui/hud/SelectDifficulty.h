#pragma once
// The difficulty row of the menu, with the description of the picked difficulty.
//
// Content: "SelectDifficulty": "_variants" (its DifficultyLabels), "_description" (may be empty);
// "DifficultyDescription": "_text" (the description's LocalizedText), "_descriptions" and "_descriptionsPC"
// (lists of {"Key": difficulty, "Value": term}, for phones and for desktops).

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/data/Difficulty.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/hud/MenuLabel.h"

namespace MainGame::UI {

class DifficultyDescription final : public engine::Behaviour {
public:
    struct Entry {
        Difficulty Key = Difficulty::Ghost;
        std::string Value;  // the description's term

        static void Describe(engine::Fields<Entry>& f) {
            f.Field("Key", &Entry::Key).Field("Value", &Entry::Value);
        }
    };

    DifficultyDescription() = default;
    DifficultyDescription(LocalizedText& text, std::vector<Entry> descriptions,
                          std::vector<Entry> descriptionsPC)
        : _text(text), _descriptions(std::move(descriptions)), _descriptionsPC(std::move(descriptionsPC)) {}
    HUSH_CLONABLE(DifficultyDescription)
    void OnCloned(const engine::CloneMap& map) override;

    // Injection by the scene's container; a phone until it comes.
    void Construct(PlatformSettings& platformSettings) { _platformSettings = &platformSettings; }

    // Shows the term of `difficulty` from the phone or the desktop list; without one the text stays.
    void SetDescription(Difficulty difficulty);

    static void Describe(engine::Fields<DifficultyDescription>& f) {
        f.Ref("_text", &DifficultyDescription::_text)
            .Field("_descriptions", &DifficultyDescription::_descriptions)
            .Field("_descriptionsPC", &DifficultyDescription::_descriptionsPC);
    }

private:
    engine::Ref<LocalizedText> _text;
    std::vector<Entry> _descriptions;
    std::vector<Entry> _descriptionsPC;
    PlatformSettings* _platformSettings = nullptr;  // a project asset: outlives every scene object
};

class SelectDifficulty final : public MenuLabelSelector<Difficulty> {
public:
    SelectDifficulty() = default;
    SelectDifficulty(std::vector<engine::Ref<MenuLabel<Difficulty>>> variants,
                     DifficultyDescription* description)
        : MenuLabelSelector(std::move(variants)), _description(description) {}
    SelectDifficulty(const SelectDifficulty& other) = default;
    HUSH_CLONABLE(SelectDifficulty)
    void OnCloned(const engine::CloneMap& map) override;

    static void Describe(engine::Fields<SelectDifficulty>& f) {
        f.Base<MenuLabelSelector<Difficulty>>().Ref("_description", &SelectDifficulty::_description);
    }

protected:
    void OnSetLablel(Difficulty labelType) override { ShowDescription(labelType); }
    void OnClick(Difficulty labelType) override { ShowDescription(labelType); }

private:
    void ShowDescription(Difficulty difficulty) {
        if (auto* description = _description.Get()) description->SetDescription(difficulty);
    }

    engine::Ref<DifficultyDescription> _description;
};

}  // namespace MainGame::UI
