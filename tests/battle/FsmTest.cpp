/*
 * Checks the order in which a state machine calls its states. The states write each call into one
 * shared journal, and the tests compare it with the exact sequence expected. GoToState acts inside
 * the call, while the update and late update calls need an engine step.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/FSM/FSM_Controller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Shared by all states so that calls of different states keep their relative order. It outlives a
// single test, so the fixture clears it.
std::vector<std::string> journal;

class RecordingState : public FSM_State {
 public:
  explicit RecordingState(std::string name) : name(std::move(name)) {}
  void OnEnter() override { journal.push_back(name + ".enter"); }
  void OnEnter(const std::any& data) override {
    // The cast throws unless the data holds exactly a float, so callers pass 1.5f and not 1.5.
    // to_string prints six decimals, hence "1.500000" in the expected text.
    journal.push_back(name + ".enter(" + std::to_string(std::any_cast<float>(data)) + ")");
  }
  void Update() override { journal.push_back(name + ".update"); }
  void LateUpdate() override { journal.push_back(name + ".late"); }
  void Exits() override { journal.push_back(name + ".exit"); }

 private:
  std::string name;
};

class TestController : public FSM_Controller {};

class FsmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    controller = engine::GameObject::Create("unit")->AddComponent<TestController>();
  }
  engine::Engine engine;
  TestController* controller = nullptr;
  RecordingState run{"run"};
  RecordingState target{"target"};
};

TEST_F(FsmTest, WithoutAStateTheFrameHooksDoNothing) {
  engine.StepFrames(3);
  EXPECT_EQ(controller->CurrentState(), nullptr);
  EXPECT_TRUE(journal.empty());
}

// No step is taken, so the whole sequence comes from the calls themselves. Going to the state that
// is already current is not skipped: it exits and enters again.
TEST_F(FsmTest, ChangesRunExitOfTheOldStateThenEnterOfTheNewAtOnce) {
  controller->GoToState(&run);  // the first change leaves no state
  controller->GoToState(&target, 1.5f);
  controller->GoToState(&target);  // the current state is left and entered again
  EXPECT_EQ(journal, (std::vector<std::string>{"run.enter", "run.exit", "target.enter(1.500000)", "target.exit",
                                               "target.enter"}));
  EXPECT_EQ(controller->CurrentState(), &target);
}

TEST_F(FsmTest, TheCurrentStateGetsTheFrameCalls) {
  controller->GoToState(&run);
  // Drops the entry call so that only the calls of the single step remain.
  journal.clear();
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"run.update", "run.late"}));
}

// A state that hands over from its own step: the new state runs its entry inside the call.
class HandOverState : public FSM_State {
 public:
  HandOverState(FSM_Controller& owner, FSM_State& next) : owner(owner), next(next) {}
  void Update() override {
    owner.GoToState(&next);
    journal.push_back("handed over");
  }

 private:
  FSM_Controller& owner;
  FSM_State& next;
};

// The new state's entry comes before "handed over", which shows that GoToState returns only after
// the entry has run. In that frame the new state gets the late update but no update, because the
// old state has already used it.
TEST_F(FsmTest, AStateChangingStateFromItsStepHandsOverInsideTheCall) {
  HandOverState first(*controller, target);
  controller->GoToState(&first);
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"target.enter", "handed over", "target.late"}));
}

}  // namespace
