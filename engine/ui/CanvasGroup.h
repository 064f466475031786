#pragma once
// A canvas group: the opacity and the pointer input of a whole branch of the UI tree at once. Every
// enabled group on an object and on its ancestors counts, up to and including the first one that ignores
// its parents' groups: the effective alpha is the product of their alphas, and the branch takes input only
// while each of them is interactable (and pointer hits only while each blocks raycasts). A disabled group
// counts for nothing.
//
// Content ("type": "CanvasGroup"): "alpha" (1), "interactable" (true), "blocksRaycasts" (true),
// "ignoreParentGroups" (false).

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRevision.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    HUSH_CLONABLE(CanvasGroup)

    [[nodiscard]] float alpha() const { return _alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1; not a number counts as 0
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { UiRevision::Set(_interactable, interactable); }
    [[nodiscard]] bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { UiRevision::Set(_blocksRaycasts, blocksRaycasts); }
    [[nodiscard]] bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { UiRevision::Set(_ignoreParentGroups, ignore); }

    // The alpha that `object` is drawn with: the product of the alphas of the groups that count for it.
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
    // Whether every group that counts for `object` is interactable / blocks raycasts.
    [[nodiscard]] static bool IsInteractable(const GameObject& object);
    [[nodiscard]] static bool BlocksRaycasts(const GameObject& object);

    static void Describe(Fields<CanvasGroup>& f) {
        f.Field("alpha", &CanvasGroup::_alpha)
            .Field("interactable", &CanvasGroup::_interactable)
            .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
