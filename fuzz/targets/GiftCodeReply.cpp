// The gift-code server's reply: its body read as a result, and the gift in a success's data text read as the
// gift-code manager reads it. A refused text is the readers' expected answer; anything else escaping is a finding.
#include <stdexcept>

#include "fuzz/world/FuzzWorld.h"
#include "services/GiftCode/Client/GiftCodeService.h"
#include "services/GiftCode/GiftCodeData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  auto [code, gift] = TavikGiftCode::GiftCodeService::ReadReply({200, FuzzText(data, size), ""});
  if (code != TavikGiftCode::LogicCode::SUCCESS || !gift) return 0;
  try {
    GiftCodeData::Parse(*gift);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
