#pragma once
#include <string>

namespace sdk {

// The device's clipboard, for text.
class IClipboard {
 public:
  virtual ~IClipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

// Holds the text in memory and counts the writes.
class SimClipboard : public IClipboard {
 public:
  void SetText(const std::string& value) override {
    text = value;
    ++writes;
  }
  std::string GetText() const override { return text; }

  std::string text;
  int writes = 0;
};

}  // namespace sdk
