#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/Data/ResourceID.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"

// The debug panel's buttons: resources by the typed amount, progression steps, all equipment, a vibration test and
// the ads SDK's mediation debugger.
class CheatControl : public engine::Component {
 public:
  // The panel, inactive, with its two input fields and one button per action, under `parent`.
  static CheatControl& Build(engine::Transform& parent);

  engine::Handle<engine::InputField> inputField;        // amount for the resource buttons
  engine::Handle<engine::InputField> inputFieldHaptic;  // "amplitude|frequency|duration"

  void GoldCheatOnClick();
  void GemCheatOnClick();
  void FoodCheatOnClick();
  void GoldenKeyCheatOnClick();
  void LegendKeyCheatOnClick();
  void BossKeyCheatOnClick();
  void EssenceCheatOnClick();
  void MonsterCheatOnClick();
  void TalentCheatOnClick();
  void HapticOnClick();
  void TimelineUp();
  void AgeEnemyUp();
  void BattleCountUp();
  void CheatEQM();
  void CheatPassEvent();
  void OpenDebugAds();

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  // Adds the typed amount to the balance, then posts the events in order. An amount that does not parse does
  // nothing; a minus amount stops the balance at 0 and one that would overflow it is refused.
  void AddTypedAmount(ResourceID resource, std::initializer_list<std::string_view> events);
};
