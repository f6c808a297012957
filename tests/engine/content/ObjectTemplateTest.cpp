/*
 * Checks templates, which are registered as builder functions and instantiated into scene objects.
 * A copy gets its components and children from the builder but stays inactive, so the caller can
 * configure it before Awake runs on activation. Content templates load through a task by key,
 * while Resources templates are looked up by path immediately, and the two sets of names are kept
 * apart.
 */
#include "ContentTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

struct Probe : engine::Component {
  int awakes = 0;
  int label = 0;
  // Starts at -1 so that an Awake that never ran differs from one that saw the default label of 0.
  int labelAtAwake = -1;
  void Awake() override {
    ++awakes;
    labelAtAwake = label;
  }
};

using ObjectTemplateTest = ContentTest;

TEST_F(ObjectTemplateTest, CopiesAreInactiveUntilTheCallerActivatesThem) {
  content.RegisterTemplate("UpdateVersion", [](engine::GameObject& root) {
    root.AddComponent<Probe>();
    engine::GameObject::Create("Panel", root.transform());
  });
  auto load = content.LoadTemplateAsync("UpdateVersion");
  engine.Step();
  auto objectTemplate = load.Result();
  auto* parent = engine::GameObject::Create("Canvas");

  engine::GameObject* copy = objectTemplate->Instantiate(parent->transform());
  EXPECT_EQ(copy->name, "UpdateVersion");
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_FALSE(copy->activeSelf());
  ASSERT_NE(copy->transform()->Find("Panel"), nullptr);
  auto* probe = copy->GetComponent<Probe>();
  // The component already exists but Awake waits for activation, which is what leaves room to set
  // the label first.
  EXPECT_EQ(probe->awakes, 0);

  probe->label = 7;  // configured before anything runs
  copy->SetActive(true);
  EXPECT_EQ(probe->awakes, 1);
  EXPECT_EQ(probe->labelAtAwake, 7);

  // Each copy is its own object.
  engine::GameObject* other = objectTemplate->Instantiate();
  EXPECT_NE(other, copy);
  EXPECT_EQ(other->transform()->parent(), nullptr);
}

TEST_F(ObjectTemplateTest, AFailingBuildLeavesNothingBehind) {
  content.RegisterTemplate("toast_text", [](engine::GameObject& root) {
    engine::GameObject::Create("Half", root.transform());
    throw std::runtime_error("template broke");
  });
  auto load = content.LoadTemplateAsync("toast_text");
  engine.Step();
  // Counted after the load and just before instantiating, so both the unfinished root and its
  // "Half" child must be gone for the numbers to match.
  std::size_t before = engine.scene().ObjectCount();
  EXPECT_THROW(load.Result()->Instantiate(), std::runtime_error);
  EXPECT_EQ(engine.scene().ObjectCount(), before);
}

TEST_F(ObjectTemplateTest, UnknownDuplicateAndBadKeysAreRefused) {
  auto unknown = content.LoadTemplateAsync("HealthBarHub");
  engine.Step();
  EXPECT_NE(ContentErrorOf(unknown).find("unknown content key 'HealthBarHub'"), std::string::npos);

  content.RegisterTemplate("HealthBarHub", [](engine::GameObject&) {});
  // A repeated key is a logic_error, whereas a key with a separator breaks the key rules and gives
  // a ContentError.
  EXPECT_THROW(content.RegisterTemplate("HealthBarHub", [](engine::GameObject&) {}), std::logic_error);
  EXPECT_THROW(content.RegisterTemplate("prefabs/unit", [](engine::GameObject&) {}), engine::ContentError);

  // Templates belong to their engine.
  engine::Engine next;
  // Constructing a second engine makes it the current one, so this asks its loader, not the
  // fixture's.
  EXPECT_FALSE(engine::ContentLoader::Current().HasTemplate("HealthBarHub"));
}

TEST_F(ObjectTemplateTest, ResourcesTemplatesAreFoundByPathAtOnce) {
  engine::Resources::RegisterTemplate("TabContent/RuneTab",
                                      [](engine::GameObject& root) { root.AddComponent<Probe>(); });
  auto found = engine::Resources::LoadTemplate("TabContent/RuneTab");
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found->Instantiate()->GetComponent<Probe>(), nullptr);
  // An unknown path gives null instead of throwing; a repeated path or an empty one does throw on
  // registration.
  EXPECT_EQ(engine::Resources::LoadTemplate("TabContent/SkillTab"), nullptr);
  EXPECT_FALSE(content.HasTemplate("TabContent/RuneTab"));  // the content store's keys are another namespace
  EXPECT_THROW(engine::Resources::RegisterTemplate("TabContent/RuneTab", [](engine::GameObject&) {}), std::logic_error);
  EXPECT_THROW(engine::Resources::RegisterTemplate("", [](engine::GameObject&) {}), std::invalid_argument);
}

}  // namespace
