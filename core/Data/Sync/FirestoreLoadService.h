#pragma once
#include <memory>
#include <string>

#include "core/Data/Records/CloudDocument.h"
#include "core/Services/OnlineServices.h"

// Reads record T from the cloud document CollectionName/PlayerId.
template <class T>
class FirestoreLoadService {
 public:
  std::string CollectionName;
  std::string PlayerId;

  // None when there is no document (or the read failed); a document that does not convert ends the task with
  // the error.
  engine::Task<std::unique_ptr<T>> Load() { return LoadDocument(CollectionName, PlayerId); }

 private:
  static engine::Task<std::unique_ptr<T>> LoadDocument(std::string collection, std::string id) {
    auto snapshot = co_await OnlineServices::Current().GetDocumentSnapshot(collection, id);
    if (!snapshot || !snapshot->Exists) co_return nullptr;
    co_return std::make_unique<T>(FromCloudDocument<T>(snapshot->Data));
  }
};
