#pragma once
// A marker type with nothing in it; scenes may still name it.

namespace MainGame::Animations {

class Fader {};

}  // namespace MainGame::Animations
