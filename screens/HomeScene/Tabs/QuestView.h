#pragma once
#include "core/Data/QuestData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The daily-quest strip of the battle page: hidden until the sixth battle starts, then the current quest with its
// reward, claimable once complete. Its own object is the strip.
class QuestView : public engine::Component {
 public:
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Button> buttonQuest;
  engine::Handle<engine::Text> currentTaskText;
  engine::Handle<engine::Text> resourceText;
  engine::Handle<engine::Animator> animator;  // the strip's attention animation, running while claimable
  bool haveRegister = false;                  // the quest and language listeners are in place

  // Shown from the sixth battle on; the first showing registers the listeners.
  void InitQuest();
  void UpdateUI();
  void Show(const QuestData& quest);
  // Hides the strip and removes its quest and language listeners.
  void Hide();
  void ClaimQuestOnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void RemoveQuestListeners();

  bool waitsForBattles = false;  // listens to "LockFeatureBattleCountUI" until the strip first shows
};
