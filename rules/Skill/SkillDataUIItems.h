/*
 * Binds each skill to its row type and to the values its stat line shows. Freeze and Meteor show
 * two values and write their own text; the others show one percentage and only name the field,
 * leaving the work to PercentSkillDataUIItem. The row type matters at run time too, since RowAt
 * rejects rows of another skill.
 */
#pragma once
#include "rules/Skill/SkillDataUIItem.h"

class FreezeSkillDataUIItem final : public SkillDataUIItem<FreezeSkillDataConfigItem> {
 public:
  using SkillDataUIItem::SkillDataUIItem;
  // {0} damage %, {1} duration; upgrade: {0} damage %, {1} its rise, {2} duration, {3} the duration's rise.
  SkillDataUI GetSkillDataUI(SkillType skillType, int skillLevel) override;
};

class MeteorSkillDataUIItem final : public SkillDataUIItem<MeteorSkillDataConfigItem> {
 public:
  using SkillDataUIItem::SkillDataUIItem;
  // {0} count, {1} damage %; upgrade: {0} count, {1} the count's rise, {2} damage %, {3} its rise.
  SkillDataUI GetSkillDataUI(SkillType skillType, int skillLevel) override;
};

// The field is a template argument, so no code is needed here. A scale of 0.2 with 0.25 on the
// next row gives 20 and a rise of 5.
class MoraleSkillDataUIItem final
    : public PercentSkillDataUIItem<MoraleSkillDataConfigItem, &MoraleSkillDataConfigItem::moraleScalePercent> {
 public:
  using PercentSkillDataUIItem::PercentSkillDataUIItem;
};

class BuffSkillDataUIItem final
    : public PercentSkillDataUIItem<BuffSkillDataConfigItem, &BuffSkillDataConfigItem::buffScalePercent> {
 public:
  using PercentSkillDataUIItem::PercentSkillDataUIItem;
};

class DecoySkillDataUIItem final
    : public PercentSkillDataUIItem<DecoySkillDataConfigItem, &DecoySkillDataConfigItem::decoyHealthPercent> {
 public:
  using PercentSkillDataUIItem::PercentSkillDataUIItem;
};

class RecoverSkillDataUIItem final
    : public PercentSkillDataUIItem<RecoverSkillDataConfigItem, &RecoverSkillDataConfigItem::recoverPercent> {
 public:
  using PercentSkillDataUIItem::PercentSkillDataUIItem;
};

class PushSkillDataUIItem final
    : public PercentSkillDataUIItem<PushSkillDataConfigItem, &PushSkillDataConfigItem::pushDamagePercent> {
 public:
  using PercentSkillDataUIItem::PercentSkillDataUIItem;
};

// On the last row there is no rise to show, so a shock damage of 0.4 gives just 40.
class ShockSkillDataUIItem final
    : public PercentSkillDataUIItem<ShockSkillDataConfigItem, &ShockSkillDataConfigItem::shockDamagePercent> {
 public:
  using PercentSkillDataUIItem::PercentSkillDataUIItem;
};
