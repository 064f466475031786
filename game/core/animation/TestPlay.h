#pragma once
// A test scene's button target: plays its director forwards or backwards.

#include <utility>

#include "engine/animation/PlayableDirector.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class TestPlay final : public engine::Behaviour {
public:
    HUSH_CLONABLE(TestPlay)
    void OnCloned(const engine::CloneMap& map) override;

    explicit TestPlay(engine::Ref<engine::PlayableDirector> playableDirector = {})
        : _playableDirector(std::move(playableDirector)) {}

    static void Describe(engine::Fields<TestPlay>& f) {
        f.Ref("_playableDirector", &TestPlay::_playableDirector);
    }

    // Both throw InvalidOperationException when the director is not set.
    void PlayNormal();
    void PlayReversed();

private:
    engine::Ref<engine::PlayableDirector> _playableDirector;
};
