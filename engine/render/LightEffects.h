#pragma once
// Stand-ins for the camera's lens flare and a volumetric light beam. Nothing is drawn headless; what the
// game controls is whether they show: the flare by its enabled flag, the beam by its object's active flag.
//
// Content: "LensFlare" and "LightBeam", no fields besides "enabled".

#include "engine/scene/Component.h"

namespace engine {

class LensFlare final : public Behaviour {
public:
    HUSH_CLONABLE(LensFlare)
};

class LightBeam final : public Behaviour {
public:
    HUSH_CLONABLE(LightBeam)
};

}  // namespace engine
