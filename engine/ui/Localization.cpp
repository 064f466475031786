/*
 * Holds one process-wide table of texts and lets each Localizer follow it by polling. SetLanguage
 * validates the name and reads the file, then hands over to SetTable, which raises the revision. A
 * Localizer compares that number with the one it last showed at each late update, so no
 * subscription or unsubscribing is needed.
 */
#include "engine/ui/Localization.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/content/Content.h"
#include "engine/content/ResourcePath.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct State {
    std::string language;
    Localization::Table table;
    // Starts above a Localizer's initial 0, so one that has shown nothing yet counts as out of
    // date.
    std::uint64_t revision = 1;
};

State& GetState() {
    // Built on first use, so it does not depend on the initialization order of other statics.
    static State state;
    return state;
}

// The name becomes part of a path, so dots and slashes are refused: "en-US" passes, "../en" does
// not.
bool IsLanguageName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

Localization::Table ReadTable(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    // With the error code, a failed status query gives false instead of throwing a filesystem
    // error, so callers get a ContentException here too.
    if (!std::filesystem::is_regular_file(file, error)) throw ContentException(name + ": file not found");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentException(name + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    JsonValue document;
    try {
        document = json::Parse(text.str());
    } catch (const JsonException& parseError) {
        throw ContentException(name + ": " + parseError.what());
    }
    if (!document.is_object()) throw ContentException(name + ": expected an object of term -> text");
    Localization::Table table;
    for (const auto& [term, value] : document.items()) {
        if (!value.is_string()) throw ContentException(name + ": \"" + term + "\": expected a string");
        table[term] = value.get<std::string>();
    }
    return table;
}

}  // namespace

void Localization::SetLanguage(std::string_view language) {
    if (!IsLanguageName(language)) {
        throw ContentException("Invalid language name \"" + std::string(language) + "\"");
    }
    const std::string file = std::string(language) + ".json";
    // The file is read completely before SetTable runs, so an exception leaves the current
    // language and table untouched.
    SetTable(std::string(language), ReadTable(Content::Root() / "localization" / file));
}

void Localization::SetTable(std::string language, Table table) {
    State& state = GetState();
    state.language = std::move(language);
    state.table = std::move(table);
    ++state.revision;
}

const std::string& Localization::language() {
    return GetState().language;
}

std::optional<std::string> Localization::Translate(std::string_view term) {
    if (term.empty()) return std::nullopt;
    const auto& table = GetState().table;
    const auto found = table.find(std::string(term));
    if (found == table.end()) return std::nullopt;
    // Returns a copy, which stays valid when the table is replaced. A known term with an empty
    // text still gives a value, unlike an unknown one.
    return found->second;
}

std::uint64_t Localization::revision() {
    return GetState().revision;
}

void Localizer::SetTerm(std::string term) {
    _term = std::move(term);
    OnLocalize();
}

void Localizer::OnLocalize() {
    // Recorded even when the object has no Text, so the lookup is not repeated at every late
    // update.
    _shown = Localization::revision();
    if (auto* text = gameObject().GetComponent<Text>())
        text->SetText(Localization::Translate(_term).value_or(""));
}

void Localizer::LateUpdate() {
    if (_shown != Localization::revision()) OnLocalize();
}

}  // namespace engine
