#pragma once
#include <memory>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/text/Locale.h"
#include "widgets/Rows/LanguageElement.h"

// The languages the game offers, one row each, the one in use ticked. Choosing one switches the texts at once.
class LanguagePopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Transform> container;
  std::shared_ptr<const engine::ObjectTemplate> languageElementPrefab;
  engine::Color color1{1, 1, 1, 1};
  engine::Color color2{0.86f, 0.86f, 0.86f, 1};

  void OnSelectLanguage(const engine::Locale& locale);
  const std::vector<engine::Handle<LanguageElement>>& Elements() const { return _elements; }

 protected:
  void OnCreated() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<engine::Handle<LanguageElement>> _elements;
};
