// The device save reader: decrypted text to either record, read member by member as the loader does, then what the
// start-up does with them (repair, day-change check, session start), an autosave tick and the next save's text.
#include <memory>

#include "core/Data/Player.h"
#include "core/Utilities/Json/JsonService.h"
#include "fuzz/world/FuzzWorld.h"

namespace {

// The loaded record, or a new player's when the text is not a record at all (the loader keeps such a file aside).
template <class T>
std::unique_ptr<T> Load(const std::string& text) {
  MemberRepairs repairs;
  try {
    auto record = std::make_unique<T>(JsonService::Instance().Deserialize<T>(text));
    record->ValidateLoadedRecord();
    return record;
  } catch (const RecordFormatError&) {
  } catch (const engine::json::JsonError&) {
  }
  auto record = std::make_unique<T>();
  record->InitNewPlayer();
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  const std::string text = FuzzText(data, size);
  Player& player = Player::Instance();
  player.userInfo = Load<UserInfo>(text);
  player.userInfoEvent = Load<UserInfoEvent>(text);
  Player::FillPlayerIdFromUserInfo();
  player.CheckResetDaily();
  player.StartNewSession();
  player.userInfo->ProcessData();
  std::int64_t step = 0;
  player.userInfoEvent->IsMonsterEventAvailable(step);
  JsonService::Instance().Serialize(*player.userInfo);
  JsonService::Instance().Serialize(*player.userInfoEvent);
  return 0;
}
