#pragma once

namespace engine {

// Size of the device's screen in pixels. One per engine (an Engine service); a portrait phone by default.
struct Screen {
  static Screen& Current();
  int width = 1080;
  int height = 1920;
};

}  // namespace engine
