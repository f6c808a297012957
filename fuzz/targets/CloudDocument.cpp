// The cloud document converters: a stored document (JSON of the document store's kinds) to either record, then
// the repair a cloud load runs and the document written back.
#include "core/Data/Records/CloudDocument.h"

#include "core/Data/UserInfo.h"
#include "core/Data/UserInfoEvent.h"
#include "fuzz/world/FuzzWorld.h"

namespace {

template <class T>
void Convert(const CloudValue& document) {
  T record;
  try {
    record = FromCloudDocument<T>(document);
  } catch (const RecordFormatError&) {
    return;  // the load ends with this error before any record is replaced
  } catch (const engine::json::JsonError&) {
    return;
  }
  record.ValidateLoadedRecord();
  record.StartNewSession();
  ToCloudDocument(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  auto document = engine::json::TryParse(FuzzText(data, size));
  if (!document || !document->is_object()) return 0;  // the store reports a damaged document
  Convert<UserInfo>(*document);
  Convert<UserInfoEvent>(*document);
  return 0;
}
