#pragma once
// Localised texts: per language, a table from a term to its text, read from
// content/localization/<language>.json (one JSON object of term -> text). An empty or unknown term gives
// nothing. Main thread only.
//
//   engine::Localization::SetLanguage("en");
//   if (auto text = engine::Localization::Translate("HUD/Save")) ...
//
// A Localizer on an object shows its term's text on the object's Text, and again whenever the language (or
// its table) changes; nothing (an empty text) for an empty or unknown term.
//
// Content ("type": "Localizer"): "term" ("").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class Localization {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Loads the language's file from the content root and makes it current. A language is a name of
    // letters, digits, '-' and '_' (it may come from the player's settings, and names a file); another name,
    // a missing file, malformed JSON or a text that is not a string throws ContentException and keeps the
    // current language.
    static void SetLanguage(std::string_view language);
    // Makes `table` the current language's, without a file (tests, tools).
    static void SetTable(std::string language, Table table);
    [[nodiscard]] static const std::string& language();
    [[nodiscard]] static std::optional<std::string> Translate(std::string_view term);
    // Counts the changes of language or table, so a localizer sees when to show its text again.
    [[nodiscard]] static std::uint64_t revision();
};

class Localizer : public Behaviour {
public:
    Localizer() = default;
    explicit Localizer(std::string term) : _term(std::move(term)) {}
    HUSH_CLONABLE(Localizer)

    [[nodiscard]] const std::string& term() const { return _term; }
    // Shows the new term's text at once.
    void SetTerm(std::string term);
    // Shows the term's text on the object's Text now.
    void OnLocalize();

    static void Describe(Fields<Localizer>& f) { f.Field("term", &Localizer::_term); }

protected:
    void OnEnable() override { OnLocalize(); }
    void LateUpdate() override;

    std::string _term;

private:
    std::uint64_t _shown = 0;
};

}  // namespace engine
