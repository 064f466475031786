/*
 * Plays a director forwards directly, or backwards through TimelineExtensions, whose reverse
 * routine runs on after the call returns.
 */
#include "game/core/animation/TestPlay.h"

#include "engine/scene/Instantiate.h"
#include "game/core/animation/TimelineExtensions.h"

void TestPlay::OnCloned(const engine::CloneMap& map) {
    // The base remaps its own references first.
    Behaviour::OnCloned(map);
    map.Remap(_playableDirector);
}

void TestPlay::PlayNormal() {
    engine::Required(_playableDirector, "TestPlay", "_playableDirector").Play();
}

void TestPlay::PlayReversed() {
    TimelineExtensions::ReversePlay(engine::Required(_playableDirector, "TestPlay", "_playableDirector"));
}
