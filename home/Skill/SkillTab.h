#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/Data/GameEnums.h"
#include "core/Data/ResourceData.h"
#include "core/Data/UserInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/Skill/ActiveSkillItemView.h"
#include "home/Skill/SkillItemView.h"
#include "rules/GameData/ConfigDataManager.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// The skill page of the gacha page: the skills taken into battle, a card per owned skill, and the single and
// ten-fold skill draws.
class SkillTab : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr int ActiveSlots = 3;  // the most skills a battle takes
  static constexpr int SkillCards = 8;   // one per skill type

  // The page with its slots, cards, draw buttons and empty note under parent, inactive until its host shows it.
  static SkillTab* Create(engine::Transform* parent);

  engine::Handle<engine::Transform> activeSkillParent;
  std::vector<engine::Handle<ActiveSkillItemView>> activeSkillItems;
  engine::Handle<engine::Transform> skillParent;
  std::vector<engine::Handle<SkillItemView>> skillItems;
  engine::Handle<engine::Button> smallGachaButton;
  engine::Handle<engine::Text> smallGachaText;
  engine::Handle<engine::Button> bigGachaButton;
  engine::Handle<engine::Text> bigGachaText;
  engine::Handle<engine::GameObject> noSkillNotify;

  // The level rows of each skill, loaded once per skill type; the first rows stored for a type stay.
  engine::OrderedMap<SkillType, ConfigDataManager::Table<SkillRows>> _skillConfigItemsDictionary;

  // Fills the rows of every skill type, in the order of the type's values.
  engine::Task<void> InitSkillItemsConfig();
  // Redraws the page once the rows are there.
  engine::Task<void> ReloadUI();
  // Lists the slots under activeSkillParent and the cards under skillParent in hierarchy order.
  void GetRef();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void OnUpdateGachaUI() { ReloadUI().Forget(); }
  void OnClickSmallGacha();
  void OnClickBigGacha();
  using GachaFunction = void (UserInfo::*)(const UserInfo::RewardIdsCallback&);
  void Draw(const ResourceData& price, GachaFunction gacha, bool reloadWhenClosed);
  ConfigDataManager::Table<SkillRows> Rows(int skillId) const;
  static void DrawGachaButton(engine::Button& button, engine::Text& text, const ResourceData& price,
                              std::string_view textKey);
};
