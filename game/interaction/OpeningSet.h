#pragma once
// Moves several openings together on calls from editor-configured events. Each call replaces the last: the
// movements it started stop where they stand (a stopped close neither raises OnClosed nor clears Opened).
//
//   {"type": "OpeningSet", "_opening": ["Gate/Left:Opening", "Gate/Right:Opening"]}

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/interaction/Opening.h"

namespace MainGame::Interaction {

class OpeningSet final : public engine::Behaviour {
public:
    HUSH_CLONABLE(OpeningSet)
    static void Describe(engine::Fields<OpeningSet>& f) { f.Ref("_opening", &OpeningSet::_opening); }

    OpeningSet() = default;
    explicit OpeningSet(std::vector<engine::Ref<Opening>> opening) : _opening(std::move(opening)) {}
    OpeningSet(const OpeningSet& other) : engine::Behaviour(other), _opening(other._opening) {}
    ~OpeningSet() override;

    // Starts every opening's open (close) over `duration` seconds under a fresh token, without awaiting.
    void Open(float duration);
    void Close(float duration);

    void OnCloned(const engine::CloneMap& map) override {
        for (auto& opening : _opening) map.Remap(opening);
    }

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<Opening>> _opening;
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

}  // namespace MainGame::Interaction
