// qzPageBindings.h - a property page's controls stated as data: its radio groups (by index or by
// caption), combo boxes and check boxes bound to properties, and the controls each switch enables, which the page template
// loads, applies and enables once for every page
//   static const QzPageBindings kBindings{.radios = {{{kOnId, kOffId}, kDispidShowMarkers}},
//                                         .combos = {{kPrecisionId, kDispidGridPrecision}}};
//   BindControls(kBindings);  // in the page's constructor
#pragma once

#include <vector>

#include "com/dispatch.h"

// A group of radio buttons, its first button first, bound to a property.
struct QzRadioBinding {
  std::vector<int> buttons;
  DISPID dispid;
};

// A combo box or check box bound to a property.
struct QzControlBinding {
  int id;
  DISPID dispid;
};

// A check box or radio button and the controls enabled only while it is checked. A group switch
// also sets its dependents (check boxes) as it is when it is clicked.
struct QzSwitchBinding {
  int check;
  std::vector<int> dependents;
  bool group = false;
};

struct QzPageBindings {
  std::vector<QzRadioBinding> radios{};
  // Radio groups whose buttons' captions are the property's predefined strings.
  std::vector<QzRadioBinding> radioTexts{};
  std::vector<QzControlBinding> combos{};
  std::vector<QzControlBinding> checks{};
  std::vector<QzSwitchBinding> switches{};
};
