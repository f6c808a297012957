// The side files of the data folder at sizes a hostile or long-lived folder reaches: the device settings with
// 100,000 keys written and read back (both linear), and a store backlog of 1,000 unconfirmed orders handed over a
// bounded number a frame until every one is confirmed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/BenchWorld.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/io/Json.h"
#include "sdk/store/StoreSdk.h"

namespace {

void BM_PlayerPrefsSaveAndLoad(benchmark::State& state) {
  const int keys = bench::SmokeRun() ? 100 : static_cast<int>(state.range(0));
  fixtures::TempDir dir;
  for (auto _ : state) {
    {
      engine::Engine engine;
      engine::Application::Current().persistentDataPath = dir.Path().string();
      for (int i = 0; i < keys; ++i) engine::PlayerPrefs::SetInt("key_" + std::to_string(i), i);
      engine::PlayerPrefs::Save();
    }
    engine::Engine engine;
    engine::Application::Current().persistentDataPath = dir.Path().string();
    benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("key_0"));
  }
  state.SetComplexityN(keys);
}
BENCHMARK(BM_PlayerPrefsSaveAndLoad)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Confirms every order it is handed, as the game does once the grant is saved.
struct ConfirmingListener : sdk::IStoreListener {
  std::shared_ptr<sdk::IStoreController> controller;
  void OnInitialized(std::shared_ptr<sdk::IStoreController> c, std::shared_ptr<sdk::IStoreExtensions>) override {
    controller = std::move(c);
  }
  void OnInitializeFailed(const std::string&, const std::string&) override {}
  sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEvent&) override {
    return sdk::PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const sdk::StoreProduct&, sdk::PurchaseFailureReason) override {}
  void OnPurchaseFailed(const sdk::StoreProduct&, const sdk::PurchaseFailureDescription&) override {}
  void OnPurchaseDeferred(const sdk::StoreProduct&) override {}
};

void BM_StoreBacklogHandedOver(benchmark::State& state) {
  const int orders = bench::SmokeRun() ? 20 : static_cast<int>(state.range(0));
  fixtures::TempDir dir;
  engine::json::Json list = engine::json::Json::array();
  for (int i = 0; i < orders; ++i)
    list.push_back({{"orderId", "old-" + std::to_string(i)}, {"productId", "com.lanebattle.gem_small"}});
  const std::string file = engine::json::Dump({{"orders", list}});
  for (auto _ : state) {
    state.PauseTiming();
    dir.Write(sdk::SimStoreSdk::FileName, file);
    engine::Engine engine;
    state.ResumeTiming();
    auto store = std::make_shared<sdk::SimStoreSdk>(dir / sdk::SimStoreSdk::FileName);
    store->Initialize({{"com.lanebattle.gem_small"}}, std::make_shared<ConfirmingListener>());
    engine.StepUntil([&] { return store->UnconfirmedOrders().empty(); }, 100000);
  }
  state.SetComplexityN(orders);
}
BENCHMARK(BM_StoreBacklogHandedOver)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
