// The budgets, in a release build: 1 ms for the snapshot, which every hop on a board takes, and 50 ms for
// turning the save into the bytes of its file.
#include <benchmark/benchmark.h>

#include "data/save/SaveFile.h"
#include "support/LateGame.h"

namespace Ombrisel2 {
namespace {

constexpr int questCount = 53;
constexpr int cellsPerLevel = 120;

void Snapshot(benchmark::State& state) {
    TestData data;
    PlayToLateGame(data, questCount, cellsPerLevel);
    for (auto _ : state) {
        SaveData::SetLockSave(true);
        SaveData::SetLockSave(false);
    }
}
BENCHMARK(Snapshot)->Unit(benchmark::kMillisecond);

void Encode(benchmark::State& state) {
    TestData data;
    PlayToLateGame(data, questCount, cellsPerLevel);
    for (auto _ : state)
        state.counters["bytes"] = static_cast<double>(SaveFile::Encode(data.saveData).size());
}
BENCHMARK(Encode)->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state) {
    TestData data;
    PlayToLateGame(data, questCount, cellsPerLevel);
    const std::string bytes = SaveFile::Encode(data.saveData);
    for (auto _ : state) {
        if (SaveFile::Adopt(bytes) != SaveFile::Verdict::Good) state.SkipWithError("refused");
    }
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Ombrisel2
