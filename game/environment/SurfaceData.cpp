/*
 * Draws footstep and landing clips for one kind of ground and tells whether a texture spot belongs
 * to it. The clip getters share one draw and differ only in the list and the entry left out.
 * ContainsSpot reads the stored Rects and never the sprites, so SetTextureRect has to run first
 * where content gives only pixel rectangles.
 */
#include "game/environment/SurfaceData.h"

#include <filesystem>
#include <utility>

#include "engine/core/Random.h"
#include "engine/render/Texture.h"

namespace MainGame::Environment {

namespace {

// A uniformly random clip of `clips` without the one at `skip` (-1 for none), drawn as from a copy of the
// list with that entry taken out, without making the copy.
bool TryGetRandom(const std::vector<SurfaceData::Clip>& clips, int skip, SurfaceData::Clip& clip) {
    const int count = static_cast<int>(clips.size()) - (skip >= 0 ? 1 : 0);
    if (count <= 0) return false;
    int index = engine::Random::Range(0, count);
    // With four clips and skip 1, count is 3 and the draw gives 0, 1 or 2; stepping over the
    // skipped entry turns these into 0, 2 and 3.
    if (skip >= 0 && index >= skip) ++index;
    const SurfaceData::Clip& drawn = clips[static_cast<std::size_t>(index)];
    if (!drawn) return false;
    clip = drawn;
    return true;
}

}  // namespace

SurfaceData::SurfaceData(std::string name, std::vector<Clip> stepsSounds, std::vector<Clip> fallSounds,
                         std::vector<Environment::TextureRects> textureRects)
    : _name(std::move(name)),
      _textureRects(std::move(textureRects)),
      _stepsSounds(std::move(stepsSounds)),
      _fallSounds(std::move(fallSounds)) {}

void SurfaceData::CheckContent(engine::FieldReader& reader) const {
    // The stem drops folders and extension, so Ground/Wood.json gives Wood; _name is mutable to
    // let this const check fill it.
    if (_name.empty()) _name = std::filesystem::path(reader.File()).stem().string();
}

bool SurfaceData::TryGetRandomStepSound(Clip& clip) const {
    return TryGetRandom(_stepsSounds, -1, clip);
}

// Clips are compared by pointer; one that is not in the list leaves skip at -1 and the whole list
// is drawn from. A clip listed twice can still follow itself, as its second entry stays in the
// draw.
bool SurfaceData::TryGetRandomStepSoundExcept(const Clip& exceptClip, Clip& clip) const {
    int skip = -1;
    for (std::size_t i = 0; i < _stepsSounds.size(); ++i) {
        if (_stepsSounds[i] == exceptClip) {
            skip = static_cast<int>(i);
            break;
        }
    }
    return TryGetRandom(_stepsSounds, skip, clip);
}

bool SurfaceData::TryGetRandomFallSound(Clip& clip) const {
    return TryGetRandom(_fallSounds, -1, clip);
}

void SurfaceData::SetTextureRect() {
    for (Environment::TextureRects& entry : _textureRects) {
        if (entry.NoAtlas || !entry.OriginalTexture) continue;
        const auto width = static_cast<float>(entry.OriginalTexture->width());
        const auto height = static_cast<float>(entry.OriginalTexture->height());
        if (width <= 0 || height <= 0) continue;
        // Cleared only after the size checks, so an entry without a usable atlas keeps its Rects.
        // On a 128 by 128 atlas a 64 by 32 sprite becomes 0.5 by 0.25.
        entry.Rects.clear();
        for (const AtlasSprite& sprite : entry.SpriteTextures) {
            entry.Rects.push_back({sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width,
                                   sprite.rect.height / height});
        }
    }
}

bool SurfaceData::ContainsSpot(const engine::Texture* texture, float u, float v) const {
    if (!texture) return false;  // a material without a texture shows no spot, not every textureless entry
    for (const Environment::TextureRects& entry : _textureRects) {
        if (entry.OriginalTexture.get() != texture) continue;
        if (entry.NoAtlas) return true;
        for (const TextureRect& rect : entry.Rects) {
            if (rect.Contains(u, v)) return true;
        }
    }
    return false;
}

}  // namespace MainGame::Environment
