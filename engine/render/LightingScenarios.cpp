/*
 * Keeps the latest load as current and appends each one, repeats included.
 */
#include "engine/render/LightingScenarios.h"

namespace engine {

void LightingScenarios::LoadScenario(int index) {
    _current = index;
    _loads.push_back(index);
}

}  // namespace engine
