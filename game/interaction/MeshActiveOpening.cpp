/*
 * Switches a passage between its open and closed looks by activating one set of objects and
 * deactivating the other. Objects switch first, then the event is raised, then the flag changes.
 */
#include "game/interaction/MeshActiveOpening.h"

#include <utility>

namespace MainGame::Interaction {

MeshActiveOpening::MeshActiveOpening(std::vector<engine::Ref<engine::GameObject>> openObjects,
                                     std::vector<engine::Ref<engine::GameObject>> closeObjects)
    : _openObjects(std::move(openObjects)), _closeObjects(std::move(closeObjects)) {}

// The copy starts with Opened() false and no listeners, even if the source is open. Its references
// are the source's until OnCloned remaps them.
MeshActiveOpening::MeshActiveOpening(const MeshActiveOpening& other)
    : engine::Behaviour(other),
      IOpening(other),
      _openObjects(other._openObjects),
      _closeObjects(other._closeObjects) {}

void MeshActiveOpening::Open(bool open) {
    // A destroyed entry is skipped: the rest of the set still switches.
    for (const auto& object : _openObjects) {
        if (auto* o = object.Get()) o->SetActive(open);
    }
    for (const auto& object : _closeObjects) {
        if (auto* o = object.Get()) o->SetActive(!open);
    }
    if (open) {
        _onOpening.Invoke();
    } else {
        _onClosed.Invoke();
    }
    // Open(true) twice from closed raises OnOpening twice, with Opened() false and then true, so
    // listeners count one opening.
    _opened = open;
}

void MeshActiveOpening::OnCloned(const engine::CloneMap& map) {
    for (auto& object : _openObjects) map.Remap(object);
    for (auto& object : _closeObjects) map.Remap(object);
}

}  // namespace MainGame::Interaction
