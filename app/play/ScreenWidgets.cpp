#include "app/play/ScreenWidgets.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "battle/HealthBar/HealthBarView.h"
#include "core/UI/Badge/UIBadge.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "engine/core/ComponentKinds.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "widgets/UI/Widgets/UIResource.h"

namespace {

// The text sprite sheet's icons, by index.
const std::map<int, std::string_view> kTextSprites{
    {0, "coin"},          {1, "gem"},         {3, "ad"},          {6, "key"},     {7, "essence"}, {8, "monster coin"},
    {10, "talent token"}, {11, "legend key"}, {12, "zombie key"}, {13, "damage"}, {14, "hp"}};

// The name the feature locks give their covering button.
constexpr std::string_view kLockName = "Lock";

// What a reading asks of an object, found in one look-up per component: most objects are none of these.
enum Holds : unsigned { kGroup = 1, kHealthBar = 2, kCounter = 4, kWidget = 8, kText = 16 };
unsigned HoldsOf(const engine::GameObject& go) {
  unsigned holds = 0;
  for (auto& c : go.Components())
    holds |= engine::ComponentKinds<engine::CanvasGroup, HealthBarView, UIResource, engine::Selectable, engine::Text>(
        c.get());
  return holds;
}

engine::Selectable* WidgetOn(const engine::GameObject& go, ScreenWidget::Kind& kind) {
  if (auto* b = go.GetComponent<engine::Button>()) return kind = ScreenWidget::Kind::Button, b;
  if (auto* t = go.GetComponent<engine::Toggle>()) return kind = ScreenWidget::Kind::Toggle, t;
  if (auto* i = go.GetComponent<engine::InputField>()) return kind = ScreenWidget::Kind::Input, i;
  if (auto* s = go.GetComponent<engine::Slider>()) return kind = ScreenWidget::Kind::Slider, s;
  return nullptr;
}

bool Holdable(const engine::GameObject& go) {
  for (auto& c : go.Components())
    if (engine::ComponentCast<engine::IPointerDownHandler>(c.get())) return true;
  return false;
}

// Faded out by a canvas group of its own: a player sees nothing of it.
bool Faded(const engine::GameObject& go) {
  for (engine::CanvasGroup* group : go.GetComponents<engine::CanvasGroup>())
    if (group->enabled() && group->alpha <= 0) return true;
  return false;
}

void Append(std::string& line, const std::string& text, const char* separator) {
  std::string plain = PlainText(text);
  if (plain.empty()) return;
  if (!line.empty()) line += separator;
  line += plain;
}

// The text an object shows itself, when it is one and can be seen.
const std::string* ShownText(const engine::GameObject& go) {
  auto* text = go.GetComponent<engine::Text>();
  if (text && text->enabled() && text->color.a > 0) return &text->text;
  if (auto* input = go.GetComponent<engine::InputField>()) return &input->text;
  return nullptr;
}

// Texts and red dots below a widget belong to it, down to the next widget (which reads its own). The widget is
// active in the hierarchy, so below it an object's own flag says whether it shows.
void ReadContents(const engine::GameObject& go, ScreenWidget& widget, bool top) {
  if (!go.activeSelf()) return;
  const unsigned holds = HoldsOf(go);
  if ((holds & kGroup) && Faded(go)) return;
  ScreenWidget::Kind ignored;
  if (!top && (holds & kWidget) && WidgetOn(go, ignored)) return;
  if (auto* badge = go.GetComponent<UIBadge>()) {
    if (!badge->IsHidden()) {
      int count = 0;
      if (badge->isNumbNotify && badge->numLb) count = std::atoi(badge->numLb->text.c_str());
      widget.redDot = count;
    }
    return;
  }
  if (const std::string* text = ShownText(go)) Append(widget.label, *text, " ");
  for (engine::Transform* child : go.transform()->Children()) ReadContents(*child->gameObject(), widget, false);
}

std::string SpriteMark(const engine::GameObject& go) {
  auto* image = go.GetComponent<engine::Image>();
  if (!image) return "";
  if (image->sprite.name == ButtonName::YELLOW_BUTTON) return "affordable";
  if (image->sprite.name == ButtonName::GREY_BUTTON) return "cannot afford";
  return "";
}

// Letters outside the icons ("[coin]400" has none).
bool HasLetter(const std::string& text) {
  bool inIcon = false;
  for (unsigned char c : text) {
    if (c == '[' || c == ']') inIcon = c == '[';
    if (!inIcon && std::isalpha(c)) return true;
  }
  return false;
}

class Reader {
 public:
  Reader(const engine::EventSystem::TapMap& taps, ScreenView& view, bool texts)
      : view(view), texts(texts), taps(taps) {}

  // `go` is active in the hierarchy, or a child of an object that is: the walk goes down active objects only.
  void Visit(const engine::GameObject& go) {
    if (!go.activeSelf()) return;
    const unsigned holds = HoldsOf(go);
    // Health bars are read into the fight line, the resource counters into the console's counter line.
    if ((holds & (kHealthBar | kCounter)) || ((holds & kGroup) && Faded(go))) return;
    ScreenWidget::Kind kind;
    if (auto* selectable = (holds & kWidget) ? WidgetOn(go, kind) : nullptr) {
      // A tap that cannot reach it (a lock or a panel above it) means the player cannot use it: not listed.
      ScreenWidget widget = Make(go, *selectable, kind);
      // Its own texts are its label; widgets inside it (a lock over it) still count on their own.
      const std::string outer = enclosing;
      enclosing = widget.label;
      if (taps.CanReceiveTap(&go)) {
        BreakLine();
        view.lines.push_back({"", static_cast<int>(view.widgets.size())});
        view.widgets.push_back(std::move(widget));
      }
      for (engine::Transform* child : go.transform()->Children()) VisitWidgetsOnly(*child->gameObject());
      enclosing = outer;
      return;
    }
    if (const std::string* text = (holds & (kText | kWidget)) ? ShownText(go) : nullptr; text && texts) {
      if (go.transform()->parent() != textParent) BreakLine();
      textParent = go.transform()->parent();
      Append(pending, *text, "  ");
    }
    for (engine::Transform* child : go.transform()->Children()) Visit(*child->gameObject());
  }
  void BreakLine() {
    if (!pending.empty()) view.lines.push_back({std::move(pending), -1});
    pending.clear();
    textParent = nullptr;
  }

 private:
  void VisitWidgetsOnly(const engine::GameObject& go) {
    if (!go.activeSelf()) return;
    const unsigned holds = HoldsOf(go);
    if ((holds & kGroup) && Faded(go)) return;
    ScreenWidget::Kind kind;
    if ((holds & kWidget) && WidgetOn(go, kind)) return Visit(go);
    for (engine::Transform* child : go.transform()->Children()) VisitWidgetsOnly(*child->gameObject());
  }

  ScreenWidget Make(const engine::GameObject& go, engine::Selectable& selectable, ScreenWidget::Kind kind) const {
    ScreenWidget w;
    w.object = const_cast<engine::GameObject*>(&go);
    w.kind = kind;
    w.name = go.name;
    w.interactable = selectable.IsInteractable();
    w.holdable = Holdable(go);
    if (auto* toggle = dynamic_cast<engine::Toggle*>(&selectable)) w.on = toggle->isOn();
    ReadContents(go, w, true);
    // A bare number is a price or a count: the name says what it buys.
    if (!HasLetter(w.label)) w.label = w.label.empty() ? WidgetRole(go.name) : WidgetRole(go.name) + " " + w.label;
    // A lock over a control says what it locks and when it opens: "Dungeons (locked: Timeline 2)".
    if (go.name == kLockName)
      w.label = enclosing.empty() ? "locked: " + w.label : enclosing + " (locked: " + w.label + ")";
    w.mark = SpriteMark(go);
    return w;
  }

  ScreenView& view;
  bool texts;
  // Where taps land, read once for the whole look: nothing moves while it reads.
  const engine::EventSystem::TapMap& taps;
  std::string pending;
  const engine::Transform* textParent = nullptr;
  std::string enclosing;  // the label of the widget whose children are read
};

// The first text a player reads under `go`, outside its widgets.
const std::string* FirstText(const engine::GameObject& go) {
  for (engine::Transform* child : go.transform()->Children()) {
    const engine::GameObject& c = *child->gameObject();
    ScreenWidget::Kind kind;
    if (!c.activeInHierarchy() || Faded(c) || WidgetOn(c, kind)) continue;
    if (const std::string* text = ShownText(c); text && !PlainText(*text).empty()) return text;
    if (const std::string* text = FirstText(c)) return text;
  }
  return nullptr;
}

constexpr std::string_view kCard = "Card";

// An object made as a view of its own (a card or slot class), not a bare container: its name names it.
bool IsView(const engine::GameObject& go) {
  for (auto& c : go.Components())
    if (!engine::ComponentCast<engine::Transform>(c.get()) && !engine::ComponentCast<engine::RectTransform>(c.get()))
      return true;
  return false;
}

bool HoldsAnother(const engine::Transform& ancestor, const ScreenWidget& widget, const std::vector<ScreenWidget>& all) {
  for (const ScreenWidget& other : all) {
    if (&other == &widget || other.name != widget.name || !other.object) continue;
    for (const engine::Transform* t = other.object->transform(); t; t = t->parent())
      if (t == &ancestor) return true;
  }
  return false;
}

bool EndsWord(std::string_view name, std::size_t i) {
  if (i + 1 >= name.size()) return true;
  const unsigned char here = static_cast<unsigned char>(name[i]), next = static_cast<unsigned char>(name[i + 1]);
  if (std::islower(here) && std::isupper(next)) return true;
  if (std::isalpha(here) != 0 && std::isdigit(next) != 0) return true;
  // "UIButton": the capital before a lower-case letter starts the next word.
  return std::isupper(here) && std::isupper(next) && i + 2 < name.size() &&
         std::islower(static_cast<unsigned char>(name[i + 2]));
}

}  // namespace

void ReadScreen(const engine::GameObject& root, const engine::EventSystem::TapMap& taps, ScreenView& view, bool texts) {
  if (!root.activeInHierarchy()) return;
  Reader reader(taps, view, texts);
  reader.Visit(root);
  reader.BreakLine();
}

void NameCards(ScreenView& view) {
  std::map<std::string, int> uses;
  for (const ScreenWidget& w : view.widgets) ++uses[w.name];
  for (ScreenWidget& w : view.widgets) {
    const engine::GameObject* go = w.object.Get();
    // The card is the nearest ancestor holding no other widget of this name, titled by its first text when that
    // is words ("Stone Clubman"), else by its name ("ZombieCard" reads "Zombie", "ResourcePack3" "Resource pack 3").
    for (engine::Transform* t = go ? go->transform()->parent() : nullptr; t && w.card.empty(); t = t->parent()) {
      if (HoldsAnother(*t, w, view.widgets)) break;
      const std::string* title = FirstText(*t->gameObject());
      if (title && HasLetter(PlainText(*title))) {
        w.card = PlainText(*title);
      } else if (IsView(*t->gameObject())) {
        std::string name = t->gameObject()->name;
        if (name.size() > kCard.size() && name.ends_with(kCard)) name.resize(name.size() - kCard.size());
        w.card = WidgetRole(name);
        if (!w.card.empty()) w.card[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w.card[0])));
      }
    }
    if (uses[w.name] > 1 && !w.card.empty() && w.card != w.label) w.label = w.card + ": " + w.label;
  }
}

std::string PlainText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      auto close = text.find('>', i);
      if (close != std::string::npos) {
        const std::string tag = text.substr(i + 1, close - i - 1);
        if (tag.rfind("sprite index=", 0) == 0) {
          auto icon = kTextSprites.find(std::atoi(tag.c_str() + 13));
          out += "[" + std::string(icon != kTextSprites.end() ? icon->second : "icon") + "]";
        }
        i = close;
        continue;
      }
    }
    out += text[i] == '\n' ? ' ' : text[i];
  }
  auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string WidgetRole(std::string_view name) {
  static const std::vector<std::string_view> kSuffixes{"Button", "Btn", "Toggle"};
  static const std::vector<std::string_view> kVerbs{"upgrade", "buy",     "claim",    "close",  "open",   "enter",
                                                    "spin",    "start",   "reset",    "evolve", "draw",   "collect",
                                                    "skip",    "dismiss", "purchase", "equip",  "unlock", "select"};
  for (std::string_view suffix : kSuffixes)
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
      name.remove_suffix(suffix.size());
      break;
    }
  bool forAnAd = name.size() > 3 && name.ends_with("Ads");
  if (forAnAd) name.remove_suffix(3);
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < name.size(); ++i) {
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    if (EndsWord(name, i)) words.push_back(std::move(word)), word.clear();
  }
  if (words.size() > 1 && std::find(kVerbs.begin(), kVerbs.end(), words.back()) != kVerbs.end())
    std::rotate(words.begin(), words.end() - 1, words.end());
  if (words.size() > 1 && words.front() == "tab") std::rotate(words.begin(), words.begin() + 1, words.end());
  std::string role;
  for (const std::string& w : words) role += (role.empty() ? "" : " ") + w;
  return forAnAd ? role + " for an ad" : role;
}
