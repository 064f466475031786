/*
 * Holds int, float and string preferences in memory over one JSON file. The shared instance
 * follows the current data folder and application: when either changes, it forgets its values and
 * points at the new file. The file is read at the first lookup or change after that, and changes
 * stay in memory, marked dirty, until Save rewrites the whole document. Readers and writers share
 * one mutex, and the loading steps count on the caller holding it.
 */
#include "engine/platform/Preferences.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The float's shortest decimal form as a double when that reads back as the same float, so the file shows
// 0.1 rather than 0.10000000149011612; otherwise the exact widening.
double ToJsonNumber(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    if (result.ec == std::errc() && std::from_chars(text, result.ptr, shortest).ec == std::errc() &&
        static_cast<float>(shortest) == value) {
        return shortest;
    }
    return static_cast<double>(value);
}

std::filesystem::path BadPathFor(const std::filesystem::path& file) {
    auto bad = file;
    bad += ".bad";
    return bad;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {}

Preferences::~Preferences() = default;

Preferences& Preferences::Instance() {
    static Preferences instance{std::filesystem::path()};
    static std::mutex bindMutex;
    const auto file = DataFolder::Path() / FileName;
    Application* application = Application::TryCurrent();
    std::lock_guard lock(bindMutex);
    // Rebinding changes the one object in place, so references handed out earlier stay valid but
    // see the new file. The lock makes the check and the rebind one step.
    if (!instance.BoundTo(file, application)) instance.Rebind(file, application);
    return instance;
}

bool Preferences::BoundTo(const std::filesystem::path& file, const Application* application) const {
    if (file != _file || application != _application) return false;
    // An address alone cannot tell applications apart, since a new one may stand where an old one
    // did. The marker expires once the handler that captured it is gone.
    return application == nullptr || !_applicationMarker.expired();
}

void Preferences::Rebind(std::filesystem::path file, Application* application) {
    std::lock_guard lock(_mutex);
    _file = std::move(file);
    _values.clear();
    _loaded = false;
    _dirty = false;
    _applicationHandle.reset();
    _applicationMarker.reset();
    _application = application;
    if (application) {
        // The handler does nothing when called; it is there to own the marker, because the member
        // only watches it and this local goes at the end of the block.
        auto marker = std::make_shared<char>();
        _applicationMarker = marker;
        _applicationHandle = application->AddPhaseHandler(Phase::Destroy, [marker] {});
    }
}

void Preferences::EnsureLoaded() {
    if (_loaded) return;
    // Set before loading, so an unreadable file is tried once per binding and not again at each
    // access.
    _loaded = true;
    Load();
}

void Preferences::Load() {
    _values.clear();
    _dirty = false;
    std::string problem;
    try {
        const Json document = Json::parse(Files::ReadAllText(_file));
        if (!document.is_object()) throw InvalidDataException("the top level is not an object");
        for (const auto& [key, value] : document.items()) {
            if (value.is_number_integer()) {
                constexpr std::int64_t smallest = std::numeric_limits<int>::min();
                constexpr std::int64_t largest = std::numeric_limits<int>::max();
                // The parser keeps non-negative integers as unsigned, so those are compared
                // unsigned: 18446744073709551615 would turn into -1 as a signed value and seem to
                // fit. 3000000000 is above 2147483647, so it drops to the warning below.
                const bool fits =
                    value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(largest)
                        : value.get<std::int64_t>() >= smallest && value.get<std::int64_t>() <= largest;
                if (fits) {
                    _values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
                    continue;
                }
            } else if (value.is_number_float()) {
                const double number = value.get<double>();
                const double largest = std::numeric_limits<float>::max();
                // Narrowing a double beyond the float range is undefined, so 1e39 is stored as
                // infinity and -1e39 as minus infinity.
                _values.emplace(key, std::fabs(number) <= largest ? static_cast<float>(number)
                                                                  : (number < 0 ? -HUGE_VALF : HUGE_VALF));
                continue;
            } else if (value.is_string()) {
                _values.emplace(key, value.get<std::string>());
                continue;
            }
            Log::Warning(
                Format("Preference {0} in {1} is not an int, float or string; ignored", key, _file.string()));
        }
        return;
    } catch (const FileNotFoundException&) {
        return;
    } catch (const std::exception& error) {
        problem = error.what();
    }

    _values.clear();
    const auto bad = BadPathFor(_file);
    std::error_code renameError;
    // Moving the file aside keeps the next Save from overwriting it; an earlier .bad file is
    // replaced.
    std::filesystem::rename(_file, bad, renameError);
    if (renameError) {
        Log::Error(
            Format("Cannot read the preferences {0} ({1}) nor keep it as {2} ({3}); starting with empty "
                   "preferences",
                   _file.string(), problem, bad.string(), renameError.message()));
    } else {
        Log::Error(
            Format("Cannot read the preferences {0} ({1}); kept it as {2} and started with empty preferences",
                   _file.string(), problem, bad.string()));
    }
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // Types are not converted: a key holding the int 3 gives GetFloat its default, not 3.0.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void Preferences::Set(std::string_view key, Value value) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    _dirty = true;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    return _values.find(key) != _values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    if (const auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        // Deleting an absent key leaves the flag alone, so it does not make Save write.
        _dirty = true;
    }
}

void Preferences::DeleteAll() {
    std::lock_guard lock(_mutex);
    // Loading comes first even though the values go: otherwise the next access would read the old
    // file back and clear the dirty flag.
    EnsureLoaded();
    _values.clear();
    _dirty = true;
}

bool Preferences::Save() {
    std::lock_guard lock(_mutex);
    // Each change loads the file before it sets the flag, so a dirty map holds the old entries as
    // well as the new and can replace the whole file.
    if (!_dirty) return true;
    Json document = Json::object();
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            // JSON has no infinity or NaN; such a value is written as null and reads back as missing.
            document[key] = std::isfinite(*real) ? Json(ToJsonNumber(*real)) : Json(nullptr);
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    try {
        // Bytes that are not valid UTF-8 become the replacement character; the strict handler
        // would throw, and one bad string would block the whole save.
        const auto text = document.dump(2, ' ', false, Json::error_handler_t::replace);
        std::error_code ignored;
        if (const auto folder = _file.parent_path(); !folder.empty())
            std::filesystem::create_directories(folder, ignored);
        Files::WriteAllTextAtomic(_file, text + "\n");
    } catch (const std::exception& error) {
        Log::Error(Format("Cannot save the preferences {0}: {1}", _file.string(), error.what()));
        return false;
    }
    // Reached only after a good write, so a failed Save can be tried again.
    _dirty = false;
    return true;
}

}  // namespace engine
