#pragma once
#include <array>

#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "modes/Dungeon/DungeonModeInfoPopup.h"

// The Legend dungeon's entry popup: the chapter's name, description and icon, and for the highest stage, the only
// one that can be entered, its talent-token reward and the entries left. A won battle's reward, granted by the
// battle, flies in as one icon per token, at most ten.
class LegendModeInfoPopup : public DungeonModeInfoPopup {
 public:
  static constexpr std::int64_t MaxIcons = 10;
  static constexpr const char* ChapterIconAtlas = "sprite_legend_icon_atlas";

  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> chapterName;
  engine::Handle<engine::Text> chapterDescription;
  engine::Handle<engine::Image> chapterIcon;
  engine::Handle<engine::Image> requireIcon;
  // The key icon, then the ad icon.
  std::array<engine::Sprite, 2> requireIcons;

  LegendModeInfoPopup() : DungeonModeInfoPopup(DungeonMode::Legend()) {}

  // Closes the popup; its close button, its backdrop and the back key do the same.
  void ClosePopup();

 protected:
  void OnKeyBack() override { ClosePopup(); }
  void SetUIMode() override;
  bool CanEnter() const override;
  std::int64_t FlownIcons(std::int64_t value) const override { return value < MaxIcons ? value : MaxIcons; }

 private:
  void SetRequired();
};
