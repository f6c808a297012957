#include "app/play/ScreenWidgets.h"

#include "core/UI/Badge/UIBadge.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

engine::Selectable* WidgetOn(const engine::GameObject& go, ScreenWidget::Kind& kind) {
  if (auto* b = go.GetComponent<engine::Button>()) return kind = ScreenWidget::Kind::Button, b;
  if (auto* t = go.GetComponent<engine::Toggle>()) return kind = ScreenWidget::Kind::Toggle, t;
  if (auto* i = go.GetComponent<engine::InputField>()) return kind = ScreenWidget::Kind::Input, i;
  if (auto* s = go.GetComponent<engine::Slider>()) return kind = ScreenWidget::Kind::Slider, s;
  return nullptr;
}

bool Holdable(const engine::GameObject& go) {
  for (auto& c : go.Components())
    if (dynamic_cast<engine::IPointerDownHandler*>(c.get())) return true;
  return false;
}

void Append(std::string& label, const std::string& text) {
  std::string plain = PlainText(text);
  if (plain.empty()) return;
  if (!label.empty()) label += " ";
  label += plain;
}

// Texts and red dots below a widget belong to it, down to the next widget (which reads its own).
void ReadContents(const engine::GameObject& go, ScreenWidget& widget, bool top) {
  if (!go.activeInHierarchy()) return;
  ScreenWidget::Kind ignored;
  if (!top && WidgetOn(go, ignored)) return;
  if (auto* badge = go.GetComponent<UIBadge>()) {
    if (!badge->IsHidden()) {
      int count = 0;
      if (badge->isNumbNotify && badge->numLb) count = std::atoi(badge->numLb->text.c_str());
      widget.redDot = count;
    }
    return;
  }
  if (auto* text = go.GetComponent<engine::Text>(); text && text->enabled()) Append(widget.label, text->text);
  if (auto* input = go.GetComponent<engine::InputField>()) Append(widget.label, input->text);
  for (engine::Transform* child : go.transform()->Children()) ReadContents(*child->gameObject(), widget, false);
}

void Visit(const engine::GameObject& go, std::vector<ScreenWidget>& out) {
  if (!go.activeInHierarchy()) return;
  ScreenWidget::Kind kind;
  if (auto* selectable = WidgetOn(go, kind)) {
    ScreenWidget w;
    w.object = const_cast<engine::GameObject*>(&go);
    w.kind = kind;
    w.name = go.name;
    w.interactable = selectable->IsInteractable() && engine::EventSystem::CanReceiveTap(&go);
    w.holdable = Holdable(go);
    if (auto* toggle = dynamic_cast<engine::Toggle*>(selectable)) w.on = toggle->isOn();
    ReadContents(go, w, true);
    if (w.label.empty())
      if (auto* image = go.GetComponent<engine::Image>()) w.label = image->sprite.name;
    out.push_back(std::move(w));
  }
  for (engine::Transform* child : go.transform()->Children()) Visit(*child->gameObject(), out);
}

}  // namespace

std::string PlainText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      auto close = text.find('>', i);
      if (close != std::string::npos) {
        i = close;
        continue;
      }
    }
    out += text[i] == '\n' ? ' ' : text[i];
  }
  return out;
}

std::vector<ScreenWidget> ReadWidgets(const engine::GameObject& root) {
  std::vector<ScreenWidget> out;
  Visit(root, out);
  return out;
}
