/*
 * Exercises small UI parts, each on its own fresh engine: badges fed by the notification centre,
 * popups that open and close with or without an animation, sprite lookups, and the loading
 * overlay. Objects are built by hand in place of templates, and animations and time-outs advance
 * only when the engine is stepped. What happens at once and what waits for a step is therefore
 * much of what these tests pin down.
 */
#include <gtest/gtest.h>

#include "core/UI/Badge/UIBadge.h"
#include "core/UI/LoadingScreen.h"
#include "core/UI/Popup/PopupController.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/Sprites/SpriteAssetsLoader.h"
#include "core/UI/Sprites/SpriteHelper.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;

// A badge object as its template makes it: inactive while configured, with a mark and a count label.
UIBadge* MakeBadge(BadgeType type, bool numbered = false) {
  auto* go = GameObject::Create("badge");
  go->SetActive(false);
  auto* mark = GameObject::Create("mark", go->transform());
  auto* label = GameObject::Create("count", go->transform());
  // The label is not assigned to the badge here; the tests read numLb, so the badge has to find
  // this child itself.
  label->AddComponent<engine::Text>();
  auto* badge = go->AddComponent<UIBadge>();
  badge->type = type;
  badge->isNumbNotify = numbered;
  badge->redNotice = mark;
  // Activated last, so the badge starts with its type, mode and mark already in place.
  go->SetActive(true);
  return badge;
}

bool ChildrenActive(UIBadge* badge) {
  for (auto* child : badge->transform()->Children())
    if (!child->gameObject()->activeSelf()) return false;
  return true;
}

TEST(UIBadgeTest, FollowsItsChannelAndStartsFromTheLastCount) {
  engine::Engine e;
  auto& hub = NotificationCenter::Instance();
  // Posted before the badge exists: the hub keeps the last count of a channel, and a new badge
  // begins from it.
  hub.PostBadge(BadgeType::Store, 1);
  UIBadge* store = MakeBadge(BadgeType::Store);
  EXPECT_FALSE(store->IsHidden());
  EXPECT_TRUE(ChildrenActive(store));
  EXPECT_EQ(store->numLb->text, "1");

  // Nothing has been posted for Rune yet, so the badge starts hidden.
  UIBadge* rune = MakeBadge(BadgeType::Rune, true);
  EXPECT_TRUE(rune->IsHidden());
  rune->gameObject()->SetActive(false);
  hub.PostBadge(BadgeType::Rune, -2);  // a disabled badge still hears its channel
  EXPECT_FALSE(rune->IsHidden());
  // A negative count shows the badge just as a positive one does; 0 hides it.
  EXPECT_EQ(rune->numLb->text, "-2");
  EXPECT_FALSE(rune->redNotice->activeSelf());  // numbered badges show the count, not the mark
  hub.PostBadge(BadgeType::Rune, 0);
  EXPECT_TRUE(rune->IsHidden());

  UIBadge* unbound = MakeBadge(BadgeType::None);
  EXPECT_TRUE(unbound->IsHidden());
  // Once destroyed, a badge must no longer be reached by posts to its channel.
  engine::DestroyImmediate(store->gameObject());
  EXPECT_NO_THROW(hub.PostBadge(BadgeType::Store, 1));
}

TEST(UIBadgeTest, ShowTwiceChangesNothing) {
  engine::Engine e;
  UIBadge* badge = MakeBadge(BadgeType::Hero);
  badge->Show();
  // Switched off by hand as a probe: if the second Show did its work again, the mark would come
  // back on.
  badge->redNotice->SetActive(false);
  badge->Show();
  EXPECT_FALSE(badge->redNotice->activeSelf());
}

// Counts calls to ClosePopup and passes them on, so the test can tell that a click on the button
// goes through the virtual method.
struct CountingPopup : PopupController {
  int closes = 0;
  void ClosePopup() override {
    ++closes;
    PopupController::ClosePopup();
  }
};

TEST(PopupControllerTest, LoadAndCloseWithAndWithoutAnimation) {
  engine::Engine e;
  auto* parent = GameObject::Create("screen");
  auto* go = GameObject::Create("popup", parent->transform());
  GameObject::Create("sibling", parent->transform());
  // Kept inactive until LoadPopup, so the close button is assigned before the popup first becomes
  // active.
  go->SetActive(false);
  auto* closeGo = GameObject::Create("close", go->transform());
  auto* popup = go->AddComponent<CountingPopup>();
  popup->closeButton = closeGo->AddComponent<engine::Button>();
  int actives = 0, closes = 0;
  popup->onActive = [&] { ++actives; };
  popup->onClose = [&] { ++closes; };

  popup->LoadPopup();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(actives, 1);
  // The popup was created before its sibling, at index 0; opening moves it to the end so that it
  // is drawn on top.
  EXPECT_EQ(go->transform()->GetSiblingIndex(), 1);
  // Moved back to the front so that an unwanted reordering by the second LoadPopup would show.
  go->transform()->SetAsFirstSibling();
  popup->LoadPopup();  // already open: no callback, no reordering
  EXPECT_EQ(actives, 1);
  EXPECT_EQ(go->transform()->GetSiblingIndex(), 0);

  popup->closeButton->Click();
  EXPECT_EQ(popup->closes, 1);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(closes, 1);

  popup->animationPopup = go->AddComponent<UIAnimationPopup>();
  go->transform()->localScale = engine::Vector3::zero();
  popup->LoadPopup();
  // With an animation, onActive waits for the end of the growth from scale 0 to 1; without one it
  // ran inside LoadPopup.
  EXPECT_EQ(actives, 1);
  e.StepSeconds(0.25f);
  EXPECT_EQ(actives, 2);
  EXPECT_EQ(go->transform()->localScale, engine::Vector3::one());
  popup->ClosePopup();
  // Closing also waits: the object stays active until it has shrunk, and only then does onClose
  // run.
  EXPECT_TRUE(go->activeSelf());
  e.StepSeconds(0.25f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(go->transform()->localScale, engine::Vector3::zero());
}

TEST(SpriteLoadingTest, ResourcesAtlasesAndAddressables) {
  engine::Engine e;
  auto& catalogue = engine::ContentLoader::Current().Catalogue();
  EXPECT_EQ(SpriteHelper::LoadSprite("Sprites/2100003").name, "2100003");
  EXPECT_FALSE(SpriteHelper::LoadSprite("Sprites/later"));
  catalogue.AddSprite("Sprites/later");
  EXPECT_EQ(SpriteHelper::LoadSprite("Sprites/later").name, "later");  // a miss is not cached

  EXPECT_EQ(IconHelper::GetButtonSprite("sprite-ui-btn-yellow").name, "sprite-ui-btn-yellow");
  EXPECT_FALSE(IconHelper::GetButtonSprite("nope"));
  // The catalogue has no variant for quantity 5 here, so the plain sprite is the fallback.
  EXPECT_EQ(IconHelper::GetResourceSprite("2100003", 5).name, "2100003");

  catalogue.AddAtlas("sprite_age_icon_atlas", {engine::Sprite("7")});
  // The key has the form atlas[sprite]. Both requests are made before either has loaded, yet they
  // end up sharing one cache entry.
  auto a = SpriteAssetsLoader::LoadAsset("sprite_age_icon_atlas[7]");
  auto b = SpriteAssetsLoader::LoadAsset("sprite_age_icon_atlas[7]");
  e.Step();
  EXPECT_EQ(a.Result().name, "7");
  EXPECT_EQ(b.Result().name, "7");
  EXPECT_EQ(SpriteAssetsLoader::Instance()->spriteAssetsDictionary.size(), 1u);
  auto cached = SpriteAssetsLoader::LoadAsset("sprite_age_icon_atlas[7]");
  // A cached sprite is complete at once, without an engine step.
  EXPECT_TRUE(cached.IsCompleted());
  auto missing = SpriteAssetsLoader::LoadAsset("sprite_age_icon_atlas[8]");
  e.Step();
  // A sprite absent from its atlas makes Result throw, and the failure leaves no entry in the
  // dictionary.
  EXPECT_ANY_THROW(missing.Result());
  EXPECT_EQ(SpriteAssetsLoader::Instance()->spriteAssetsDictionary.size(), 1u);
}

TEST(SpriteLoadingTest, QuantitySpecificResourceSprite) {
  engine::Engine e;
  engine::ContentLoader::Current().Catalogue().AddAtlas("Atlas/resource_icon",
                                                        {engine::Sprite("2100003"), engine::Sprite("2100003_5")});
  // The name with the quantity appended is tried first: 5 finds 2100003_5, while 6 has no such
  // sprite and falls back to 2100003.
  EXPECT_EQ(IconHelper::GetResourceSprite("2100003", 5).name, "2100003_5");
  EXPECT_EQ(IconHelper::GetResourceSprite("2100003", 6).name, "2100003");
}

TEST(LoadingScreenTest, TimeOutHidesEvenAfterAnEarlyHide) {
  engine::Engine e;
  auto* screen = LoadingScreen::Instance();
  screen->loadingObject = GameObject::Create("overlay");
  screen->loadingObject->SetActive(false);
  // Forget starts the time-out without waiting for it; the overlay is already active when Show
  // returns.
  screen->Show(10).Forget();
  EXPECT_TRUE(screen->loadingObject->activeSelf());
  e.StepSeconds(2);
  screen->Hide();
  EXPECT_FALSE(screen->loadingObject->activeSelf());
  screen->Show(10).Forget();
  // The clock now stands at 10.1 s. The second Show began at 2 s and would run out at 12 s, so
  // only the first time-out can have hidden the overlay.
  e.StepSeconds(8.1f);  // the first time-out passes: it hides the second overlay too
  EXPECT_FALSE(screen->loadingObject->activeSelf());
}

}  // namespace
