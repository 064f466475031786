#pragma once
// A passage that shows one set of objects while open and another while closed, instead of moving a part.
//
//   {"type": "MeshActiveOpening", "_openObjects": ["Gate/Up"], "_closeObjects": ["Gate/Down"]}

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/interaction/IOpening.h"

namespace MainGame::Interaction {

class MeshActiveOpening final : public engine::Behaviour, public IOpening {
public:
    HUSH_CLONABLE(MeshActiveOpening)
    static void Describe(engine::Fields<MeshActiveOpening>& f) {
        f.Ref("_openObjects", &MeshActiveOpening::_openObjects)
            .Ref("_closeObjects", &MeshActiveOpening::_closeObjects);
    }

    MeshActiveOpening() = default;
    MeshActiveOpening(std::vector<engine::Ref<engine::GameObject>> openObjects,
                      std::vector<engine::Ref<engine::GameObject>> closeObjects);
    MeshActiveOpening(const MeshActiveOpening& other);

    [[nodiscard]] engine::Event<>& OnOpening() override { return _onOpening; }
    [[nodiscard]] engine::Event<>& OnClosed() override { return _onClosed; }
    [[nodiscard]] bool Opened() const override { return _opened; }

    // Shows the open set and hides the closed one (or the reverse), then OnOpening or OnClosed with Opened
    // still as it was. No check of the current state: the same value twice raises its event twice.
    void Open(bool open);

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Event<> _onOpening;
    engine::Event<> _onClosed;
    std::vector<engine::Ref<engine::GameObject>> _openObjects;
    std::vector<engine::Ref<engine::GameObject>> _closeObjects;
    bool _opened = false;
};

}  // namespace MainGame::Interaction
