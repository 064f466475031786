#pragma once
// A kind of ground (an asset, "type": "SurfaceData"): its footstep and landing clips and where it lies in
// textures, so that the surface lookup can tell it from the texture spot a ray hit.
//
//   {"type": "SurfaceData", "name": "Cloth", "_stepsSounds": ["Audio/ClothStep"], "_fallSounds": [],
//    "_textureRects": [{"OriginalTexture": "Textures/Atlas", "NoAtlas": false,
//                       "SpriteTextures": [{"name": "Rug", "rect": {"x": 0, "y": 0, "width": 64,
//                                                                   "height": 32}}],
//                       "Rects": [{"x": 0, "y": 0, "width": 0.5, "height": 0.25}]}]}
//
// "name" is what the debug logs show; left out, it is the asset's file name. `Rects` are in texture
// coordinates (0..1) and are what the lookup reads; SetTextureRect recomputes them from the sprites'
// pixel rectangles, so content may carry either and run it once.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/render/Texture.h"  // complete for the asset field's reader

namespace MainGame::Environment {

// A rectangle: x, y its left-bottom corner, in pixels for a sprite and 0..1 for a texture spot.
struct TextureRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Left and bottom edges inside, right and top edges outside; nothing is wrapped.
    [[nodiscard]] bool Contains(float u, float v) const {
        return x <= u && u < x + width && y <= v && v < y + height;
    }

    static void Describe(engine::Fields<TextureRect>& f) {
        f.Field("x", &TextureRect::x)
            .Field("y", &TextureRect::y)
            .Field("width", &TextureRect::width)
            .Field("height", &TextureRect::height);
    }
};

// A sprite cut from an atlas: its name and its rectangle on the atlas, in pixels.
struct AtlasSprite {
    std::string name;
    TextureRect rect;

    static void Describe(engine::Fields<AtlasSprite>& f) {
        f.Field("name", &AtlasSprite::name).Field("rect", &AtlasSprite::rect);
    }
};

// Where a surface lies on one texture: the sprites of the atlas that show it, or the whole texture.
struct TextureRects {
    std::vector<AtlasSprite> SpriteTextures;
    std::shared_ptr<const engine::Texture> OriginalTexture;
    std::vector<TextureRect> Rects;  // the sprites' rectangles in texture coordinates
    bool NoAtlas = false;            // the whole texture is this surface

    static void Describe(engine::Fields<TextureRects>& f) {
        f.Field("SpriteTextures", &TextureRects::SpriteTextures)
            .Asset("OriginalTexture", &TextureRects::OriginalTexture)
            .Field("Rects", &TextureRects::Rects)
            .Field("NoAtlas", &TextureRects::NoAtlas);
    }
};

class SurfaceData {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void Describe(engine::Fields<SurfaceData>& f) {
        f.Field("name", &SurfaceData::_name)
            .Field("_textureRects", &SurfaceData::_textureRects)
            .Asset("_stepsSounds", &SurfaceData::_stepsSounds)
            .Asset("_fallSounds", &SurfaceData::_fallSounds);
    }
    // Names a nameless surface after its file.
    void CheckContent(engine::FieldReader& reader) const;

    SurfaceData() = default;
    SurfaceData(std::string name, std::vector<Clip> stepsSounds, std::vector<Clip> fallSounds = {},
                std::vector<TextureRects> textureRects = {});

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::vector<Environment::TextureRects>& TextureRects() const { return _textureRects; }
    [[nodiscard]] const std::vector<Clip>& StepsSounds() const { return _stepsSounds; }

    // A uniformly random step clip into `clip`; false (and `clip` left alone) without any. A null entry
    // (a clip that did not load) drawn counts as none.
    bool TryGetRandomStepSound(Clip& clip) const;
    // The same, drawn from the step clips without the first occurrence of `exceptClip`, so a step does not
    // repeat the last one while another exists; false when nothing is left.
    bool TryGetRandomStepSoundExcept(const Clip& exceptClip, Clip& clip) const;
    bool TryGetRandomFallSound(Clip& clip) const;

    // For every entry that is not NoAtlas: its Rects become its sprites' pixel rectangles divided by its
    // atlas's size. An entry without an atlas (or with an empty one) is left as it is.
    void SetTextureRect();

    // Whether (u, v) on `texture` shows this surface: the first entry of that texture with NoAtlas passes,
    // else (u, v) inside any Rect of an entry of that texture.
    [[nodiscard]] bool ContainsSpot(const engine::Texture* texture, float u, float v) const;

private:
    mutable std::string _name;  // filled from the file name once, at load, when content gives none
    std::vector<Environment::TextureRects> _textureRects;
    std::vector<Clip> _stepsSounds;
    std::vector<Clip> _fallSounds;
};

}  // namespace MainGame::Environment
