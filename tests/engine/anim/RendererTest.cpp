/*
 * Checks when materials, particle systems and animators accept a call and when they ignore it. A
 * material changes only properties declared beforehand with the same type, while the other two
 * play only when active or enabled. An ignored call leaves the state as it was, and the tests read
 * it back directly without running a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

TEST(MaterialTest, OnlyDeclaredPropertiesExist) {
  Material m("unit");
  m.DeclareColor("_Black").DeclareFloat("_DissolveAmount", 0);
  EXPECT_TRUE(m.HasProperty("_Black"));
  EXPECT_FALSE(m.HasProperty("_Glow"));
  EXPECT_EQ(m.GetColor("_Black"), Color::black());
  m.SetColor("_Black", Color::white());
  m.SetFloat("_DissolveAmount", 0.4f);
  EXPECT_EQ(m.GetColor("_Black"), Color::white());
  EXPECT_EQ(m.GetFloat("_DissolveAmount"), 0.4f);
  // Setting an undeclared property does not create it, and reading it gives 0.
  m.SetFloat("_Glow", 1);
  m.SetFloat("_Black", 1);  // a colour property is not a float
  EXPECT_FALSE(m.HasProperty("_Glow"));
  EXPECT_EQ(m.GetFloat("_Glow"), 0);
  EXPECT_EQ(m.GetColor("_Black"), Color::white());
}

TEST(ParticleSystemTest, PlaysWithItsChildrenInOrderWhileActive) {
  Engine engine;
  auto* root = GameObject::Create("fx");
  auto* a = root->AddComponent<ParticleSystem>();
  auto* childObject = GameObject::Create("spark", root->transform());
  auto* b = childObject->AddComponent<ParticleSystem>();
  auto* hiddenObject = GameObject::Create("smoke", root->transform());
  auto* c = hiddenObject->AddComponent<ParticleSystem>();
  hiddenObject->SetActive(false);
  // The argument true includes inactive objects, so the hidden system is listed too. Parents come
  // before children, and siblings keep their order.
  EXPECT_EQ(root->GetComponentsInChildren<ParticleSystem>(true), (std::vector<ParticleSystem*>{a, b, c}));
  // Playing the parent also starts b, but passes over the inactive c.
  a->Play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_FALSE(c->isPlaying()) << "an inactive system does not play";
  childObject->SetActive(false);
  EXPECT_FALSE(b->isPlaying()) << "deactivating stops it";
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
}

TEST(AnimatorTest, PlaysOnlyWhileEnabled) {
  Engine engine;
  auto* animator = GameObject::Create("hit")->AddComponent<Animator>();
  animator->SetEnabled(false);
  // Ignored while disabled, so the state stays empty and the test plays again after enabling.
  animator->Play("HitAnimation");
  EXPECT_EQ(animator->currentState(), "");
  animator->SetEnabled(true);
  animator->Play("HitAnimation");
  EXPECT_EQ(animator->currentState(), "HitAnimation");
}

}  // namespace
