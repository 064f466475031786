// Saving and loading a state file of about 100 KB through the state file (the general-purpose writer, the
// atomic replace, the read and the parse) against the JSON library's bare dump and parse of the same
// document. Reported as ratios measured in the same run, since the machines are noisy.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/json/JsonSerializer.h"
#include "engine/platform/DataFolder.h"
#include "game/core/Json.h"
#include "game/save/StateFile.h"

namespace {

using Dictionary = engine::OrderedDictionary<std::string>;
using Clock = std::chrono::steady_clock;

// Record texts shaped like the real ones: compact JSON whose quotes are escaped once more inside the file.
Dictionary MakeStateData() {
    Dictionary data;
    std::size_t total = 0;
    for (int record = 0; total < 100 * 1024; ++record) {
        std::string text = "{\"Data\":[";
        for (int i = 0; i < 40; ++i) {
            if (i) text += ',';
            text += "{\"Id\":\"Assets/Scenes/Farm/Door_" + std::to_string(record * 100 + i) +
                    "\",\"State\":" + std::to_string(i % 3) + ",\"Position\":[1.5,0.25,-3.75]}";
        }
        text += "]}";
        total += text.size();
        data["Record" + std::to_string(record)] = std::move(text);
    }
    return data;
}

// A data folder of its own for the run, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hush-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
        engine::DataFolder::Set(_path);
    }
    ~BenchFolder() {
        engine::DataFolder::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

private:
    std::filesystem::path _path;
};

void SaveAndLoad(Utils::IO::StateFile& file, const Dictionary& data) {
    file.WriteJson(data);
    Dictionary back;
    if (!file.TryReadJson(back) || back.size() != data.size())
        throw std::runtime_error("state file lost data");
    benchmark::DoNotOptimize(back);
}

void JsonOnly(const Dictionary& data) {
    auto back =
        Utils::Serialization::Json::Parse<Dictionary>(Utils::Serialization::Json::Stringify(data, false));
    benchmark::DoNotOptimize(back);
}

void BareLibrary(const engine::JsonValue& document) {
    auto back = engine::JsonValue::parse(document.dump());
    benchmark::DoNotOptimize(back);
}

void StateFileSaveLoad(benchmark::State& state) {
    BenchFolder folder;
    const auto data = MakeStateData();
    auto file = Utils::IO::StateFile::CreateJson("state");
    for (auto _ : state) SaveAndLoad(*file, data);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<long>(engine::JsonSerializer::Serialize(data).size()));
}

void LibraryDumpParse(benchmark::State& state) {
    const auto document = engine::JsonSerializer::ToValue(MakeStateData());
    for (auto _ : state) BareLibrary(document);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(document.dump().size()));
}

// Both in every iteration, so the ratios compare like with like.
void StateFileVersusLibrary(benchmark::State& state) {
    BenchFolder folder;
    const auto data = MakeStateData();
    const auto document = engine::JsonSerializer::ToValue(data);
    auto file = Utils::IO::StateFile::CreateJson("state");
    double fileSeconds = 0, jsonSeconds = 0, librarySeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        SaveAndLoad(*file, data);
        const auto t1 = Clock::now();
        JsonOnly(data);
        const auto t2 = Clock::now();
        BareLibrary(document);
        const auto t3 = Clock::now();
        fileSeconds += std::chrono::duration<double>(t1 - t0).count();
        jsonSeconds += std::chrono::duration<double>(t2 - t1).count();
        librarySeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["state_file_us"] = fileSeconds / n * 1e6;
    state.counters["nlohmann_us"] = librarySeconds / n * 1e6;
    // Everything a save and a load cost, the file system's flushes included.
    state.counters["ratio_vs_nlohmann"] = fileSeconds / librarySeconds;
    // The JSON conversion alone (dictionary to text and back, no file).
    state.counters["json_ratio_vs_nlohmann"] = jsonSeconds / librarySeconds;
}

BENCHMARK(StateFileSaveLoad)->Unit(benchmark::kMicrosecond)->MinTime(0.3);
BENCHMARK(LibraryDumpParse)->Unit(benchmark::kMicrosecond)->MinTime(0.3);
BENCHMARK(StateFileVersusLibrary)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
