/*
 * Turns the flattened UI list into vertices and draws them in runs that share a texture.
 * Initialize has to succeed first, since Draw does nothing without it. Draw then rebuilds the
 * list, looks up a texture for each item through the text and sprite caches, collects quads on the
 * CPU, and uploads and draws them in one go. The caches fill on first use and also remember
 * failures as textures with id 0. A frame counter stamps text textures so that stale ones can be
 * dropped between frames. Release gives back the GL objects, while the destructor closes the
 * fonts.
 */
#include "engine/window/ui/UiOverlay.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/window/GlProgram.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {
// Named so that a unity batch with the 3D renderer's sources keeps the helpers apart.
namespace ui_overlay {
namespace {

// Positions arrive in screen pixels with the origin at the bottom left, which is also how clip
// space runs, so no flip is needed: on a screen 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 =
// -0.5.
constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    fragmentUv = uv;
    fragmentColor = color;
}
)";

constexpr const char* FragmentShader = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform sampler2D picture;
out vec4 outColor;
void main() {
    outColor = texture(picture, fragmentUv) * fragmentColor;
}
)";

// Bigger type than this is bad content, not a heading: it would make pictures past what GL takes.
constexpr int LargestFontSize = 512;

// Frames a string's texture may go unused before it is released (a clock's old seconds, a changed label).
constexpr std::uint64_t TextLifetimeFrames = 300;

// Uploads RGBA bytes and returns the new texture, which stays bound. `rowPixels` is the distance
// between row starts in pixels, for sources whose rows are padded beyond `width`. No mipmaps are
// made, so the minifying filter has to be set to a plain one: GL's default expects mipmaps and
// would leave the texture incomplete.
GLuint MakeTexture(int width, int height, const void* rgba, int rowPixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Row length is context-wide state; left set, it would skew later uploads that expect tightly
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace
}  // namespace ui_overlay

// The overload for stored keys goes through this one, so a key and a view with equal fields hash
// alike, which lookup by view depends on. The shifts make the result depend on the order of the
// fields, so swapping the values of two fields normally gives another hash.
std::size_t UiOverlay::TextKeyHash::operator()(const TextKeyView& key) const {
    std::size_t h = std::hash<std::string_view>{}(key.text);
    h ^= static_cast<std::size_t>(key.size) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(key.wrap) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(key.column) + (h << 6) + (h >> 2);
    return h;
}

UiOverlay::UiOverlay(std::string fontPath) : _fontPath(std::move(fontPath)) {}

UiOverlay::~UiOverlay() {
    // GL objects go with the context when there is none current any more.
    if (_initialized && SDL_GL_GetCurrentContext()) Release();
    // Fonts must be closed before TTF_Quit, which shuts down the library they belong to. The
    // library is stopped here only if Initialize started it.
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

// Returns false only when the shader fails to build. A missing font library or font still counts
// as success: rectangles and sprites draw, and Draw skips the texts.
bool UiOverlay::Initialize() {
    std::string error;
    _program = BuildGlProgram(ui_overlay::VertexShader, ui_overlay::FragmentShader, error);
    if (_program == 0) {
        Log::Error(Format("The UI overlay's shader does not build: {0}", error));
        return false;
    }
    _screenUniform = glGetUniformLocation(_program, "screen");
    // glUniform sets values on the program in use, so it has to be bound before the sampler is
    // pointed at texture unit 0.
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "picture"), 0);
    glUseProgram(0);

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Each pointer call records the buffer bound at that moment in the vertex array, so `_vbo` has
    // to be bound by now. Draw later needs only the vertex array to find the layout.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    _bufferCapacity = 0;

    const unsigned char white[4] = {255, 255, 255, 255};
    _white = ui_overlay::MakeTexture(1, 1, white, 1);
    _initialized = true;

    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Warning(Format("No text in the UI: the font library does not start ({0})", TTF_GetError()));
            return true;
        }
        _ttfStarted = true;
    }
    // Opening one size is the test for whether the font works at all; that font stays cached for
    // labels of size 14.
    _fontOk = Font(14) != nullptr;
    if (!_fontOk)
        Log::Warning(
            Format("No text in the UI: the font {0} does not open ({1})", _fontPath, TTF_GetError()));
    return true;
}

// Opens each size once and keeps it until the destructor. A failed open is not remembered, so the
// next call for that size tries again.
TTF_Font* UiOverlay::Font(int size) {
    const auto found = _fonts.find(size);
    if (found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), size);
    if (font) _fonts.emplace(size, font);
    return font;
}

// Finds or renders the picture of one string. A failed render is stored too, with id 0, so it is
// not attempted again every frame. The returned reference stays valid while other strings are
// added, because the map's elements do not move, but not past the entry's removal.
const UiOverlay::Texture& UiOverlay::TextTexture(const UiDrawItem& item, int wrap) {
    const int column = static_cast<int>(item.alignment) % 3;  // TextAnchor: left, centre, right in each row
    const TextKeyView key{item.text, item.fontSize, wrap, column};
    auto found = _texts.find(key);
    if (found == _texts.end()) {
        Texture texture;
        TTF_Font* font = Font(std::min(item.fontSize, ui_overlay::LargestFontSize));
        // SDL_ttf wants a terminated string, which a view does not promise, hence the copy; a
        // cache hit never gets this far.
        const std::string text(item.text);
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
        if (font) {
            // Alignment is a setting of the font, and one font serves every column at its size, so
            // it is set again before each render.
            TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                          : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                        : TTF_WRAPPED_ALIGN_RIGHT);
        }
#endif
        SDL_Surface* rendered =
            font ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(wrap))
                 : nullptr;
        // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, matching what
        // MakeTexture uploads. The surface's pitch is in bytes, so dividing by 4 gives its row
        // length in pixels.
        SDL_Surface* rgba =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            texture.width = rgba->w;
            texture.height = rgba->h;
            texture.id = ui_overlay::MakeTexture(rgba->w, rgba->h, rgba->pixels, rgba->pitch / 4);
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(rendered);
        // The key holds the size asked for, not the capped one, so that the next lookup for the
        // same item matches.
        found = _texts.emplace(TextKey{text, item.fontSize, wrap, column}, texture).first;
    }
    found->second.lastUsed = _frame;
    return found->second;
}

// Looks on disk once per name. A missing or unreadable picture is cached with id 0 as well, so it
// costs no file access and no warning on later frames. Sprites do not age as texts do; they stay
// until Release.
const UiOverlay::Texture& UiOverlay::SpriteTexture(std::string_view sprite) {
    auto found = _sprites.find(sprite);
    if (found != _sprites.end()) return found->second;
    Texture texture;
    const std::filesystem::path& root = Content::Root();
    if (!root.empty()) {
        const std::filesystem::path file = root / "assets" / (std::string(sprite) + ".png");
        std::error_code missing;
        if (std::filesystem::is_regular_file(file, missing)) {
            int width = 0, height = 0, channels = 0;
            // The last argument forces four channels whatever the file holds, so rows are tightly
            // packed and `width` serves as the row length.
            unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
            if (pixels) {
                texture.width = width;
                texture.height = height;
                texture.id = ui_overlay::MakeTexture(width, height, pixels, width);
                stbi_image_free(pixels);
            } else {
                Log::Warning(
                    Format("The sprite {0} is not a PNG this game reads ({1}); its colour shows instead",
                           file.string(), stbi_failure_reason()));
            }
        }
    }
    return _sprites.emplace(std::string(sprite), texture).first->second;
}

// Appends two triangles and extends the last batch when the texture is the same. Only neighbours
// merge, since gathering all quads of a texture would change what covers what: two plain
// rectangles, a text and another rectangle give three batches, starting at vertices 0, 12 and 18.
void UiOverlay::AddQuad(const UiRect& rect, const Color& color, unsigned texture) {
    const auto first = static_cast<int>(_vertices.size());
    const auto corner = [&](float x, float y, float u, float v) {
        _vertices.push_back(Vertex{x, y, u, v, color.r, color.g, color.b, color.a});
    };
    // Pictures have their top row first: v runs from the top edge down.
    corner(rect.min.x, rect.min.y, 0, 1);
    corner(rect.max.x, rect.min.y, 1, 1);
    corner(rect.max.x, rect.max.y, 1, 0);
    corner(rect.min.x, rect.min.y, 0, 1);
    corner(rect.max.x, rect.max.y, 1, 0);
    corner(rect.min.x, rect.max.y, 0, 0);
    if (!_batches.empty() && _batches.back().texture == texture) {
        _batches.back().count += 6;
    } else {
        _batches.push_back(Batch{texture, first, 6});
    }
}

void UiOverlay::Draw(SceneManager& scenes, int width, int height) {
    if (!_initialized || width < 1 || height < 1) return;
    ++_frame;
    _list.Build(scenes, width, height);
    _vertices.clear();
    _batches.clear();
    for (const UiDrawItem& item : _list.items()) {
        if (item.kind == UiDrawItem::Kind::Quad) {
            const Texture& picture = item.sprite.empty() ? Texture{} : SpriteTexture(item.sprite);
            AddQuad(item.rect, item.color, picture.id ? picture.id : _white);
            continue;
        }
        if (!_fontOk) continue;
        // Rounded down so that lines break inside the rectangle: 120.7 wraps at 120. A width below
        // one pixel, or a negative one, becomes 0, which breaks only at line breaks.
        const int wrap = std::max(0, static_cast<int>(std::floor(item.rect.size().x)));
        const Texture& text = TextTexture(item, wrap);
        if (!text.id) continue;
        const Vector2 size(static_cast<float>(text.width), static_cast<float>(text.height));
        const Vector2 corner = PlaceText(item.rect, size, item.alignment);
        const Vector2 snapped(std::round(corner.x), std::round(corner.y));  // whole pixels keep glyphs sharp
        // The quad takes the picture's own size, not the rectangle's, so glyphs are not stretched;
        // a text too tall for its rectangle spills over its edge.
        AddQuad(UiRect{snapped, snapped + size}, item.color, text.id);
    }
    // Runs before the early return, so old strings are released even when nothing is drawn.
    // Textures in this frame's batches were stamped just above, so the sweep cannot delete them.
    if (_frame % ui_overlay::TextLifetimeFrames == 0) ReleaseUnusedTexts();
    if (_vertices.empty()) return;

    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target keeps it opaque: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);

    glUseProgram(_program);
    glUniform2f(_screenUniform, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto bytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex));
    // Capacity counts vertices, not bytes, and at least doubles on growth, so a slowly growing UI
    // seldom reallocates: with room for 60, a frame of 66 makes room for 120.
    if (_vertices.size() > _bufferCapacity) {
        _bufferCapacity = std::max(_vertices.size(), _bufferCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferCapacity * sizeof(Vertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _vertices.data());
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : _batches) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);

    // Puts the three switches back as they were found, so the next drawing code does not inherit
    // the overlay's choices.
    if (depth) glEnable(GL_DEPTH_TEST);
    if (cull) glEnable(GL_CULL_FACE);
    if (!blend) glDisable(GL_BLEND);
}

// With a sweep every 300 counted frames, an unused string lives 300 to 599 frames: last used at
// 300 it goes at 600, but last used at 301 it is only 299 old then and goes at 900.
void UiOverlay::ReleaseUnusedTexts() {
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frame - it->second.lastUsed >= ui_overlay::TextLifetimeFrames) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

// Needs a current context. Afterwards the names are zero and Draw returns at once.
void UiOverlay::Release() {
    for (auto& [key, texture] : _texts) {
        if (texture.id) glDeleteTextures(1, &texture.id);
    }
    for (auto& [name, texture] : _sprites) {
        if (texture.id) glDeleteTextures(1, &texture.id);
    }
    _texts.clear();
    _sprites.clear();
    if (_white) glDeleteTextures(1, &_white);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
    _white = _vbo = _vao = _program = 0;
    _initialized = false;
}

}  // namespace engine
