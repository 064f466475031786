#pragma once
// The main menu's intro. For now only its announcement; the animation and audio come with the menu.

#include "engine/core/Event.h"

namespace MainGame::UI {

class Intro {
public:
    // The intro starts playing.
    engine::Event<> OnIntro;
};

}  // namespace MainGame::UI
