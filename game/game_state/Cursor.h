#pragma once
// The mouse cursor's state on the PC platform: locked to the window and hidden during play, free and shown
// on pages and in interactions that ask for it. Kept here until a windowed front end reads it.

namespace MainGame {

class Cursor {
public:
    static void Show() {
        _locked = false;
        _visible = true;
    }
    static void Hide() {
        _locked = true;
        _visible = false;
    }
    [[nodiscard]] static bool Locked() { return _locked; }
    [[nodiscard]] static bool Visible() { return _visible; }

private:
    static inline bool _locked = false;
    static inline bool _visible = true;
};

}  // namespace MainGame
