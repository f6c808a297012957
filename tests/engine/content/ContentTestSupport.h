#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "fixtures/TempDir.h"

// An engine whose content store reads from a fresh temporary assets folder.
class ContentTest : public ::testing::Test {
 protected:
  fixtures::TempDir assets;
  engine::Engine engine;
  engine::ContentLoader& content = engine::ContentLoader::Current();

  void SetUp() override { content.SetAssetsRoot(assets.Path()); }

  // The ContentError a finished task failed with ("" when it did not fail with one).
  template <class T>
  static std::string ContentErrorOf(const engine::Task<T>& task) {
    EXPECT_TRUE(task.IsCompleted());
    try {
      task.Result();
    } catch (const engine::ContentError& e) {
      return e.what();
    } catch (...) {
    }
    return "";
  }
};
