#pragma once
// The preference store: int, float and string values by key, kept as one JSON file ("prefs.json") in the
// data folder. The file is read on first use and written only by Save(), atomically; nothing is saved on its
// own at shutdown, so the game calls Save() after each change it wants to keep.
//
// A value is read back only with the type it was stored with: GetInt of a float or string key gives the
// default. A file that cannot be read or parsed is kept beside it as "prefs.json.bad" (replacing an older
// one) and the store starts empty. A failed Save is logged; the values stay in memory and the next Save
// retries.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Application;

class Preferences {
public:
    static constexpr std::string_view FileName = "prefs.json";

    // A store over `file`, which need not exist yet; nothing is read until first use.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The game's store: "prefs.json" in DataFolder::Path(), for the Application that is current. When the
    // data folder or the current Application changes (a test's fresh folder, a new run), the same object is
    // rebound and reads the file again; values that were never saved are dropped, as a quit without Save
    // would drop them. The reference stays valid for the whole process.
    static Preferences& Instance();

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it changed since the last successful save. Returns false (after logging an
    // error) when the write failed.
    bool Save();

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    void Load();
    void Rebind(std::filesystem::path file, Application* application);
    [[nodiscard]] bool BoundTo(const std::filesystem::path& file, const Application* application) const;
    template <class T>
    T Get(std::string_view key, T defaultValue);
    void Set(std::string_view key, Value value);

    std::mutex _mutex;
    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _loaded = false;
    bool _dirty = false;
    // Instance() only: the Application the store was loaded under. The marker lives in a phase handler of
    // that Application, so it expires when the Application is destroyed (another may reuse its address).
    const Application* _application = nullptr;
    std::weak_ptr<void> _applicationMarker;
    std::shared_ptr<void> _applicationHandle;
};

}  // namespace engine
