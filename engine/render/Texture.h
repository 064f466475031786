#pragma once
// A texture asset as the game logic sees it: a name and a size in pixels. Headless nothing is decoded; a
// texture is known by its identity (the one asset a resources path loads), which is what game code compares
// (the texture of a material slot against an atlas). "image" names the picture file a drawing front end may
// load; it is optional.
//
// Content (asset "type": "Texture"): "name", "width", "height" (pixels, 0 or more), "image".

#include <string>

#include "engine/content/Fields.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height)
        : _name(std::move(name)), _width(width > 0 ? width : 0), _height(height > 0 ? height : 0) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] const std::string& image() const { return _image; }

    void CheckContent(FieldReader& reader) const {
        if (_width < 0 || _height < 0) {
            reader.Path().PushMember(_width < 0 ? "width" : "height");
            reader.Fail("a texture's size cannot be negative");
        }
    }

    static void Describe(Fields<Texture>& f) {
        f.Field("name", &Texture::_name)
            .Field("width", &Texture::_width)
            .Field("height", &Texture::_height)
            .Field("image", &Texture::_image);
    }

private:
    std::string _name;
    int _width = 0;
    int _height = 0;
    std::string _image;
};

}  // namespace engine
