// The device save reader: decrypted text to either record, read member by member as the loader does, then what the
// start-up does with them (repair, day-change check, session start), an autosave tick and the next save's text.
#include <memory>

#include "core/Data/Player.h"
#include "core/Utilities/Json/JsonService.h"
#include "fuzz/world/FuzzRecords.h"
#include "fuzz/world/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  const std::string text = FuzzText(data, size);
  Player& player = Player::Instance();
  player.userInfo = LoadFuzzRecord<UserInfo>(text);
  player.userInfoEvent = LoadFuzzRecord<UserInfoEvent>(text);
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
