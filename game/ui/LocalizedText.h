#pragma once
// A label that shows its term's text in the current language: the engine's localiser under the game's name
// and field, so designers' "LocalizedText" components and the subtitle track keep working.

#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/ui/Localization.h"

namespace MainGame::UI {

class LocalizedText final : public engine::Localizer {
public:
    HUSH_CLONABLE(LocalizedText)

    explicit LocalizedText(std::string term = {}) : engine::Localizer(std::move(term)) {}

    [[nodiscard]] const std::string& Term() const { return term(); }

    static void Describe(engine::Fields<LocalizedText>& f) {
        f.Field("_term", static_cast<std::string LocalizedText::*>(&LocalizedText::_term));
    }
};

}  // namespace MainGame::UI
