#pragma once
// Stand-in for the localizer of a dropdown's option texts until the localization tables exist: it holds
// the option terms, and Refresh shows them (a term's text is the term itself for now) on the dropdown.
//
// Content ("type": "LocalizedDropdown"): "_dropdown", "_terms" (one per option, in option order).

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"

namespace MainGame::UI {

class LocalizedDropdown final : public engine::Behaviour {
public:
    LocalizedDropdown() = default;
    LocalizedDropdown(engine::Dropdown& dropdown, std::vector<std::string> terms)
        : _dropdown(dropdown), _terms(std::move(terms)) {}
    HUSH_CLONABLE(LocalizedDropdown)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_dropdown); }

    [[nodiscard]] const std::vector<std::string>& Terms() const { return _terms; }
    // The options become the texts of the terms; the chosen index stays (kept inside the options).
    void Refresh() { engine::Required(_dropdown, "LocalizedDropdown", "_dropdown").SetOptions(_terms); }

    static void Describe(engine::Fields<LocalizedDropdown>& f) {
        f.Ref("_dropdown", &LocalizedDropdown::_dropdown).Field("_terms", &LocalizedDropdown::_terms);
    }

private:
    engine::Ref<engine::Dropdown> _dropdown;
    std::vector<std::string> _terms;
};

}  // namespace MainGame::UI
