/*
 * Packs each call into an HttpRequest and hands it, with its callback, to the current engine's
 * HttpWorkers service. The task forms go through the callback forms, passing a callback that
 * completes the source behind the returned task.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/io/FormEncoding.h"
#include "engine/io/HttpWorkers.h"
#include "engine/tasks/CompletionSource.h"

namespace engine {
namespace {

void Start(HttpRequest request, HttpCallback done) {
  Engine& engine = Engine::Current();
  engine.Service<HttpWorkers>().Start(engine, std::move(request), std::move(done));
}

HttpCallback Complete(CompletionSource<HttpResponse> source) {
  // The callback holds its own copy of the source, because the caller's local one is gone when the
  // response arrives. It is mutable so that the captured copy can be completed.
  return [source](HttpResponse response) mutable { source.TrySetResult(std::move(response)); };
}

}  // namespace

void HttpClient::Get(const std::string& url, HttpHeaders headers, HttpCallback done, HttpOptions options) {
  Start({"GET", url, std::move(headers), "", "", options}, std::move(done));
}

void HttpClient::PostForm(const std::string& url, HttpHeaders headers, const FormFields& fields, HttpCallback done,
                          HttpOptions options) {
  // The fields are encoded before this call returns, so the caller's list need not outlive it.
  Start({"POST", url, std::move(headers), EncodeFormBody(fields), "application/x-www-form-urlencoded", options},
        std::move(done));
}

Task<HttpResponse> HttpClient::GetAsync(const std::string& url, HttpHeaders headers, HttpOptions options) {
  CompletionSource<HttpResponse> source;
  Get(url, std::move(headers), Complete(source), options);
  return source.task();
}

Task<HttpResponse> HttpClient::PostFormAsync(const std::string& url, HttpHeaders headers, const FormFields& fields,
                                             HttpOptions options) {
  CompletionSource<HttpResponse> source;
  PostForm(url, std::move(headers), fields, Complete(source), options);
  return source.task();
}

std::size_t HttpClient::InFlight() {
  Engine& engine = Engine::Current();
  // An engine that has no HttpWorkers service counts as zero requests.
  return engine.HasService<HttpWorkers>() ? engine.Service<HttpWorkers>().InFlight() : 0;
}

}  // namespace engine
