#pragma once
// Graphics: what the UI draws. A graphic has a colour (its alpha is the graphic's own opacity, before the
// canvas groups above it) and takes pointer hits while it is a raycast target (see PointerInput.h).
//   Graphic  a plain coloured rectangle (the base of the others)
//   Image    a graphic showing a sprite
//   Text     a graphic showing a string; its localisation lives with the game's localized-text component
//
// Content: "Image": "color" ([1, 1, 1, 1]), "raycastTarget" (true), "sprite" ("");
//          "Text": "color", "raycastTarget", "text" (""), "fontSize" (14, pixels), "alignment" ("UpperLeft":
//          where the text sits in its rectangle, a TextAnchor).

#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRevision.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Graphic() = default;
    HUSH_CLONABLE(Graphic)

    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { UiRevision::Set(_color, color); }
    // The colour's alpha; setting it keeps red, green and blue.
    [[nodiscard]] float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { UiRevision::Set(_color.a, alpha); }
    [[nodiscard]] bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { UiRevision::Set(_raycastTarget, raycastTarget); }

    static void Describe(Fields<Graphic>& f) {
        f.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
    }

private:
    Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
};

class Image : public Graphic {
public:
    Image() = default;
    HUSH_CLONABLE(Image)

    [[nodiscard]] const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { UiRevision::Set(_sprite, std::move(sprite)); }

    static void Describe(Fields<Image>& f) { f.Base<Graphic>().Field("sprite", &Image::_sprite); }

private:
    Sprite _sprite;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
HUSH_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                LowerLeft, LowerCenter, LowerRight)

class Text : public Graphic {
public:
    Text() = default;
    HUSH_CLONABLE(Text)

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string text) { UiRevision::Set(_text, std::move(text)); }
    [[nodiscard]] int fontSize() const { return _fontSize; }
    void SetFontSize(int pixels) { UiRevision::Set(_fontSize, pixels); }
    [[nodiscard]] TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { UiRevision::Set(_alignment, alignment); }

    static void Describe(Fields<Text>& f) {
        f.Base<Graphic>()
            .Field("text", &Text::_text)
            .Field("fontSize", &Text::_fontSize)
            .Field("alignment", &Text::_alignment);
    }

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
