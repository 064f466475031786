/*
 * Answers, for one object, how opaque it is drawn and whether it takes input, by walking from it
 * up through its transform's parents. The static queries share that walk and store no result, so a
 * changed group or parent counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/UiRevision.h"

namespace engine {
namespace {

// Calls `visit` with each group that counts for `object`, nearest first; stops when it returns false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool last = false;
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            last = last || group->ignoreParentGroups();
        }
        if (last) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Comparisons with NaN are false, so the clamp alone would not bring it into range.
    UiRevision::Set(_alpha, std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f));
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Clamped again because Describe binds the field directly, past SetAlpha. Two groups at
        // 0.5 give 0.25.
        alpha *= std::clamp(group._alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool all = true;
    // The assigned value is also the visitor's result, so the first false ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& group) { return all = group.interactable(); });
    return all;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool all = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return all = group.blocksRaycasts(); });
    return all;
}

}  // namespace engine
