#pragma once
#include <functional>
#include <string>

// What the confirm popup shows and does.
struct ConfirmPopupData {
  std::string contentText;
  std::function<void()> yesAction;
  std::function<void()> noAction;
  std::string yesText;
  std::string noText;
  std::string title;
};
