// The device save path of a late-game main record: a changed record is serialised, encrypted and written
// atomically; an unchanged one stops at the comparison with the fields last written. Last, the read of a very large
// save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/support/BenchWorld.h"
#include "bench/support/LateGamePlayer.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Records/SavedCopy.h"
#include "core/Utilities/Json/JsonService.h"

namespace {

struct SaveWorld : bench::World {
  SaveWorld() {
    bench::InstallLateGameUser();
    service.FlagToSave();
    service.SaveToDevice(User());  // the first write creates the "Save" folder and the file
  }
  UserInfo& User() { return Player::CurrentUser(); }
  PlayerSaveLoadService<UserInfo> service{DataPersistenceManager::UserInfoCollection};
};

void BM_SaveChangedRecord(benchmark::State& state) {
  SaveWorld world;
  for (auto _ : state) {
    // The autosave after one more second online: the text differs, so every save writes.
    world.User().Tracking.OnlineTime += 1;
    world.service.FlagToSave();
    world.service.SaveToDevice(world.User());
  }
  state.counters["json_bytes"] = double(JsonService::Instance().Serialize(world.User()).size());
}
BENCHMARK(BM_SaveChangedRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveUnchangedRecord(benchmark::State& state) {
  SaveWorld world;
  world.service.FlagToSave();
  world.service.SaveToDevice(world.User());
  for (auto _ : state) {
    world.service.FlagToSave();
    world.service.SaveToDevice(world.User());
  }
}
BENCHMARK(BM_SaveUnchangedRecord)->Unit(benchmark::kMicrosecond);

// The steps of a changed save one by one, to show where its time goes.
void BM_SaveStepSerialise(benchmark::State& state) {
  SaveWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(JsonService::Instance().Serialize(world.User()));
}
BENCHMARK(BM_SaveStepSerialise)->Unit(benchmark::kMicrosecond);

void BM_SaveStepCompare(benchmark::State& state) {
  SaveWorld world;
  SavedCopy<UserInfo> written;
  written.Take(world.User());
  for (auto _ : state) benchmark::DoNotOptimize(written.Matches(world.User()));
}
BENCHMARK(BM_SaveStepCompare)->Unit(benchmark::kMicrosecond);

void BM_SaveStepEncrypt(benchmark::State& state) {
  SaveWorld world;
  std::string text = JsonService::Instance().Serialize(world.User());
  for (auto _ : state) benchmark::DoNotOptimize(RijndaelCryptoAlgorithm::Encrypt(text));
}
BENCHMARK(BM_SaveStepEncrypt)->Unit(benchmark::kMicrosecond);

void BM_SaveStepAtomicWrite(benchmark::State& state) {
  SaveWorld world;
  std::string cipherText = RijndaelCryptoAlgorithm::Encrypt(JsonService::Instance().Serialize(world.User()));
  for (auto _ : state) engine::File::WriteAllTextAtomic(SaveFilePath<UserInfo>(), cipherText);
}
BENCHMARK(BM_SaveStepAtomicWrite)->Unit(benchmark::kMicrosecond);

// The same write and rename without flushing the file and the folder to disk: the difference to the atomic write
// above is what the flushes cost.
void BM_SaveStepUnflushedWrite(benchmark::State& state) {
  SaveWorld world;
  std::string cipherText = RijndaelCryptoAlgorithm::Encrypt(JsonService::Instance().Serialize(world.User()));
  std::filesystem::path path = SaveFilePath<UserInfo>();
  std::filesystem::path temp = path.string() + ".tmp";
  for (auto _ : state) {
    std::ofstream(temp, std::ios::binary | std::ios::trunc) << cipherText;
    std::filesystem::rename(temp, path);
  }
}
BENCHMARK(BM_SaveStepUnflushedWrite)->Unit(benchmark::kMicrosecond);

// Reading a save whose one map has n members (a few MB of text at 200,000): the read stays linear in the size.
void BM_LoadLargeSave(benchmark::State& state) {
  SaveWorld world;
  std::string text = "{\"1\":{";
  for (int i = 0; i < state.range(0); ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
  text += "}}";
  for (auto _ : state) benchmark::DoNotOptimize(JsonService::Instance().Deserialize<UserInfo>(text));
  state.counters["json_bytes"] = double(text.size());
}
BENCHMARK(BM_LoadLargeSave)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
