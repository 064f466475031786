#pragma once
// The animator pose of an item that matches the kind of holder it is in (hands, basket, workbench, craft
// result). The pose of the last kind shown is kept: asking for it again changes nothing.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/items/StorageType.h"

namespace MainGame::Interaction {

class CollectAnimation final : public engine::Behaviour {
public:
    // One entry of the designer's table: {"Key": "Hands", "Value": "InHands"}.
    struct Entry {
        Items::StorageType Key = Items::StorageType::Hands;
        std::string Value;

        static void Describe(engine::Fields<Entry>& f) {
            f.Field("Key", &Entry::Key).Field("Value", &Entry::Value);
        }
    };

    HUSH_CLONABLE(CollectAnimation)
    static void Describe(engine::Fields<CollectAnimation>& f) {
        f.Ref("_animator", &CollectAnimation::_animator)
            .Field("_crossFadeDuration", &CollectAnimation::_crossFadeDuration)
            .Field("_startKey", &CollectAnimation::_startKey)
            .Field("_animations", &CollectAnimation::_animations);
    }

    // With the designer's cross-fade time.
    void PlayCollectAnimation(Items::StorageType type);
    // Nothing for the kind shown last or a kind without a state; a duration of 0 shows the state's end pose
    // at once.
    void PlayCollectAnimation(Items::StorageType type, float duration);

    [[nodiscard]] std::optional<Items::StorageType> Type() const { return _type; }

    // Tests and tools (the editor fills these from the template).
    void SetAnimations(engine::Animator* animator, float crossFadeDuration, std::string startKey,
                       std::vector<Entry> animations) {
        _animator = animator;
        _crossFadeDuration = crossFadeDuration;
        _startKey = std::move(startKey);
        _animations = std::move(animations);
    }

protected:
    // The pose of the last kind shown (or the start state) at once, at its end.
    void OnEnable() override;

private:
    [[nodiscard]] const std::string* StateOf(Items::StorageType type) const;

    engine::Ref<engine::Animator> _animator;
    float _crossFadeDuration = 0;
    std::string _startKey;
    std::vector<Entry> _animations;  // the first entry of a kind counts
    std::optional<Items::StorageType> _type;
};

}  // namespace MainGame::Interaction
