#pragma once
// The companion character of the farm. Until her own behaviour is built she only keeps whether she was put
// into her disabled (abducted) state, and hides nothing herself.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace MainGame::Puzzles {

class Ysolde final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Ysolde>&) {}

    void SetDisabledState() { _disabled = true; }
    [[nodiscard]] bool IsDisabled() const { return _disabled; }

private:
    bool _disabled = false;
};

}  // namespace MainGame::Puzzles
