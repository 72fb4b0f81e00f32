// ndtbar.h - the kit's tool buttons and the tool bar area that holds them
#pragma once
#include <string>

#include "oikit/ndwidgets.h"

class NDTBar;

// What a tool bar reports when one of its buttons is hit (150).
struct NDTBarSelectInfo {
  int id = 0;
  void* clientData = nullptr;
};

// A tool button: an image area that presses like a button and sends 150 on a release
// inside it. It has an id; its help text is its tool tip.
class NDTBut : public NDIArea {
public:
  static constexpr int kNfyHit = 150;
  NDTBut();
  NDTBut(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];
  int GetId() const { return mId; }
  void SetId(int id) { mId = id; }
  int IsPressed() const { return mPressed; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  NDTBut(NDRClas* klass, const NDResConstruct* construct);

private:
  int mId = 0;
  int mPressed = 0;
};

// A row of tool buttons built from a tool bar resource (field "bar"), each kButtonSize
// square. A hit on an enabled button sends 150 from the area with an NDTBarSelectInfo.
class NDTBarArea : public NDPanel {
public:
  static constexpr int kButtonSize = 24;
  static constexpr int kNfySelect = 150;
  NDTBarArea();
  NDTBarArea(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];

  // Replaces the buttons with those of the bar.
  void SetBar(NDTBar* bar);
  // The button of an id, null when none has it.
  NDTBut* GetItem(int id) const;
  // ND_NOT_FOUND for an id without a button.
  int EnableItem(int id, int enable);
  int SetItemHelp(int id, const char* help);
  int SetItemClientData(int id, void* data);
  void NfyInit() override;

protected:
  NDTBarArea(NDRClas* klass, const NDResConstruct* construct);

private:
  NDRes* mBar = nullptr;
};
