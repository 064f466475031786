#pragma once
// The switcher between a scene's baked lighting scenarios (day and night of one location, say), numbered
// from 0 as the scene's lighting lists them. Headless nothing is relit: the scenario loaded is kept for a
// front end that draws, and for tests, with every load in order.
//
//   lighting.LoadScenario(1);   // a story state that turns the lights off
//   lighting.currentScenario(); // 1
//
// Content: "LightingScenarios", no fields. Main thread only.

#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class LightingScenarios final : public Behaviour {
public:
    HUSH_CLONABLE(LightingScenarios)

    static void Describe(Fields<LightingScenarios>&) {}

    void LoadScenario(int index);
    // The scenario last loaded; empty before the first load (the scene's own lighting).
    [[nodiscard]] std::optional<int> currentScenario() const { return _current; }
    // Every load, first to last.
    [[nodiscard]] const std::vector<int>& loads() const { return _loads; }

private:
    std::optional<int> _current;
    std::vector<int> _loads;
};

}  // namespace engine
