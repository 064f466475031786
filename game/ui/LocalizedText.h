#pragma once
// Stand-in for the localized text component until the localization tables and engine/ui exist: it holds
// the term whose text the label shows.

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace MainGame::UI {

class LocalizedText final : public engine::Behaviour {
public:
    HUSH_CLONABLE(LocalizedText)

    explicit LocalizedText(std::string term = {}) : _term(std::move(term)) {}

    [[nodiscard]] const std::string& Term() const { return _term; }
    void SetTerm(std::string term) { _term = std::move(term); }

private:
    std::string _term;
};

}  // namespace MainGame::UI
