#pragma once
// A configuration asset beside the billboards: a localized help text (its term) for each of a few texts a
// player may type. Nothing reads it yet; the entries are designer data.
//
//   {"type": "PasswordVariants", "PasswordHelp": {"hello": "Billboards/HelloHelp"}}

#include <string>

#include "engine/content/Fields.h"
#include "engine/json/JsonValue.h"

namespace MainGame::Billboards {

class PasswordVariants {
public:
    using Help = engine::OrderedDictionary<std::string>;

    static void Describe(engine::Fields<PasswordVariants>& f) {
        f.Field("PasswordHelp", &PasswordVariants::_passwordHelp);
    }

    [[nodiscard]] const Help& PasswordHelp() const { return _passwordHelp; }

private:
    Help _passwordHelp;
};

// Registers the asset "PasswordVariants" with the content registry.
void RegisterBillboardsContent();

}  // namespace MainGame::Billboards
