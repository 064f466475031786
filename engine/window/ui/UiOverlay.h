#pragma once
// The UI tree drawn over the 3D picture: every frame the tree is flattened (UiDrawList.h) and drawn as
// textured quads from one vertex buffer, in the list's order, with alpha blending and no depth test.
// Plain rectangles sample a white texel; an image's sprite "Icons/Door" is content/assets/Icons/Door.png
// when that file exists (else its colour alone shows); a text is rendered once per string, size and wrap
// width (and line alignment) with SDL_ttf in white and tinted by its colour, so a fade does not render it
// again. Textures of strings unused for a few seconds are released. The font is DejaVu Sans; without it one
// warning is logged and no text is drawn. The touch layout's controls are the front end's own drawing
// (TouchControls.h).
//
// Needs the GL context current from Initialize on, and when it is destroyed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/window/FrameDrawer.h"
#include "engine/window/ui/UiDrawList.h"

struct _TTF_Font;

namespace engine {

class UiOverlay final : public IFrameDrawer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit UiOverlay(std::string fontPath = DefaultFontPath);
    ~UiOverlay() override;
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    bool Initialize() override;
    void Draw(SceneManager& scenes, int width, int height) override;

    // The list the last Draw drew.
    [[nodiscard]] const UiDrawList& drawList() const { return _list; }
    // Whether text is drawn (the font opened).
    [[nodiscard]] bool hasFont() const { return _fontOk; }
    [[nodiscard]] std::size_t cachedTextCount() const { return _texts.size(); }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    struct Batch {
        unsigned texture;
        int first;
        int count;
    };
    // wrap: the width lines break at (0: only at line breaks); column: lines' alignment 0 left, 1 centre, 2
    // right.
    struct TextKey {
        std::string text;
        int size;
        int wrap;
        int column;
    };
    struct TextKeyView {
        std::string_view text;
        int size;
        int wrap;
        int column;
    };
    struct TextKeyHash {
        using is_transparent = void;
        std::size_t operator()(const TextKeyView& key) const;
        std::size_t operator()(const TextKey& key) const {
            return (*this)(TextKeyView{key.text, key.size, key.wrap, key.column});
        }
    };
    struct TextKeyEqual {
        using is_transparent = void;
        static TextKeyView View(const TextKey& key) { return {key.text, key.size, key.wrap, key.column}; }
        static TextKeyView View(const TextKeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const TextKeyView x = View(a), y = View(b);
            return x.size == y.size && x.wrap == y.wrap && x.column == y.column && x.text == y.text;
        }
    };
    struct Texture {
        unsigned id = 0;  // 0: none (a sprite without a picture, a text that failed to render)
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void AddQuad(const UiRect& rect, const Color& color, unsigned texture);
    const Texture& TextTexture(const UiDrawItem& item, int wrap);
    const Texture& SpriteTexture(std::string_view sprite);
    _TTF_Font* Font(int size);
    void ReleaseUnusedTexts();
    void Release();

    std::string _fontPath;
    bool _initialized = false;
    bool _ttfStarted = false;
    bool _fontOk = false;
    unsigned _program = 0, _vao = 0, _vbo = 0, _white = 0;
    int _screenUniform = -1;
    std::size_t _bufferCapacity = 0;  // vertices the GPU buffer holds
    std::uint64_t _frame = 0;

    UiDrawList _list;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::map<int, _TTF_Font*> _fonts;
    std::unordered_map<TextKey, Texture, TextKeyHash, TextKeyEqual> _texts;
    std::unordered_map<std::string, Texture, StringHash, std::equal_to<>> _sprites;
};

}  // namespace engine
