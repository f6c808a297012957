#pragma once
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/io/HttpTransport.h"

namespace engine {

class Engine;

// Per-engine service owning the worker threads of its HTTP requests, so that no worker outlives the engine it
// reports to: destroying the engine aborts the transfers still running and joins their threads.
class HttpWorkers {
 public:
  HttpWorkers() = default;
  HttpWorkers(const HttpWorkers&) = delete;
  HttpWorkers& operator=(const HttpWorkers&) = delete;
  ~HttpWorkers();

  // Main thread. Runs the request on a new worker; done gets the response on engine's main loop.
  void Start(Engine& engine, HttpRequest request, HttpCallback done);
  std::size_t InFlight() const { return workers.size(); }

 private:
  struct Worker {
    std::uint64_t id;
    std::shared_ptr<HttpTransfer> transfer;
    std::thread thread;
  };
  // Main thread, once the worker's result is delivered: the thread has posted it and is about to end.
  void Finish(std::uint64_t id);

  std::vector<Worker> workers;
  std::uint64_t nextId = 1;
};

}  // namespace engine
