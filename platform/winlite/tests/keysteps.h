// keysteps.h - steps a test plays to a window as a person would: a key with modifiers, or text typed
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "display/keycodes.h"
#include "winlite/testdriver.h"
#include "winlite/types.h"

namespace keysteps {

constexpr int kShift = display::modifier::kShift;
constexpr int kCtrl = display::modifier::kControl;

struct Step {
  int key = 0;
  int modifiers = 0;
  std::string typed;
};
inline Step K(int key, int modifiers = 0) { return {key, modifiers, ""}; }
inline Step T(std::string typed, int modifiers = 0) { return {0, modifiers, std::move(typed)}; }

inline void Play(winlite::TestDriver& driver, winlite::HWND window, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.key) driver.Key(window, step.key, step.modifiers);
    else driver.Type(window, step.typed, step.modifiers);
  }
}

}  // namespace keysteps
