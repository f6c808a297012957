#pragma once
#include <memory>
#include <string>

// The copies of record T loaded last: from the device file and from the cloud document.
template <class T>
class DataLoadResult {
 public:
  explicit DataLoadResult(std::string collectionName) : collectionName(std::move(collectionName)) {}

  const std::string& CollectionName() const { return collectionName; }
  std::unique_ptr<T> SnapshotFromFirestore;
  std::unique_ptr<T> SnapshotFromDevice;

  // The device copy when present, else the cloud copy; null when neither is.
  T* GetSnapshot() const { return SnapshotFromDevice ? SnapshotFromDevice.get() : SnapshotFromFirestore.get(); }
  // Only the copy asked for.
  T* GetSnapshot(bool isSelectDevice) const {
    return isSelectDevice ? SnapshotFromDevice.get() : SnapshotFromFirestore.get();
  }
  // Hands the copy GetSnapshot would give over to the caller.
  std::unique_ptr<T> TakeSnapshot() {
    return SnapshotFromDevice ? std::move(SnapshotFromDevice) : std::move(SnapshotFromFirestore);
  }
  std::unique_ptr<T> TakeSnapshot(bool isSelectDevice) {
    return isSelectDevice ? std::move(SnapshotFromDevice) : std::move(SnapshotFromFirestore);
  }

 private:
  std::string collectionName;
};
