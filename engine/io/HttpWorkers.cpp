/*
 * Runs each HTTP request on its own thread and passes the response back through the engine's
 * main-thread queue. The thread and its worker record share one HttpTransfer, which lets the
 * destructor abort a transfer in progress.
 */
#include "engine/io/HttpWorkers.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

void Deliver(const HttpCallback& done, HttpResponse response) {
  try {
    done(std::move(response));
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

}  // namespace

HttpWorkers::~HttpWorkers() {
  // Aborting all transfers before the first join lets them wind down together instead of one after
  // another.
  for (Worker& w : workers) w.transfer->Abort();
  for (Worker& w : workers) w.thread.join();
}

void HttpWorkers::Start(Engine& engine, HttpRequest request, HttpCallback done) {
  workers.reserve(workers.size() + 1);  // a started thread must never be dropped by a failing push_back
  auto transfer = std::make_shared<HttpTransfer>();
  std::uint64_t id = nextId++;
  std::thread thread([this, &engine, id, transfer, request = std::move(request), done = std::move(done)]() mutable {
    HttpResponse response = PerformHttpRequest(request, *transfer);
    engine.PostToMainThread([this, id, done = std::move(done), response = std::move(response)]() mutable {
      // Retiring the worker first means InFlight no longer counts this request when the callback
      // runs.
      Finish(id);
      Deliver(done, std::move(response));
    });
  });
  workers.push_back({id, std::move(transfer), std::move(thread)});
}

void HttpWorkers::Finish(std::uint64_t id) {
  auto it = std::find_if(workers.begin(), workers.end(), [id](const Worker& w) { return w.id == id; });
  if (it == workers.end()) return;
  it->thread.join();
  workers.erase(it);
}

}  // namespace engine
