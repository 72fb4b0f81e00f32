// blockdiagram.h - the clock and input diagrams' base: a picture panel bound to one instrument
// parameter through its data source. It shows the pictures of the value's state in its areas
// (copies of "IAreaBlockDiagTemplate" of its picture module), redraws when the source reports a
// new value, and a left click writes the next value of the diagram's cycle.
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "panelcore/vyrds.h"
#include "panelcore/vyrwgt.h"

class ConditionList;
class NDIArea;

class BlockDiagram : public VyrPanel, public VyrDsView {
public:
  // Reads the value and shows its state; the read's result (0 without a data source).
  int Refresh(ConditionList& conditions);
  // Shows the pictures of a state; an icon field without an icon clears its area.
  void Redraw(int state);
  // The state last shown, -1 before the first.
  int GetState() const { return mState; }
  NDIArea* GetArea(int index) const { return mAreas.at(std::size_t(index)); }
  int GetAreaCount() const { return int(mAreas.size()); }

  int NfyViewRegistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
  void NfyInit() override;
  void NfyEnd() override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  // What a diagram shows: its picture module, the boxes of its areas, per state the values that
  // mean it and the icon field shown in each area (-1: none), and the state a click goes to from
  // each state (none: not clickable).
  struct Picture {
    const char* module;
    std::vector<NDRect16> areas;
    std::vector<std::vector<const char*>> values;
    std::vector<std::vector<int>> icons;
    std::vector<int> next;
  };
  BlockDiagram(NDRClas* klass, const NDResConstruct* construct);
  virtual const Picture& GetPicture() const = 0;
  // The icon field by its index in the class's table; null when empty.
  virtual NDRes* IconField(int index) const = 0;
  // The program header; empty while the diagram is not bound.
  virtual Dstring Header() const = 0;
  // The icon field shown for a state in an area (the table's; a diagram may choose otherwise).
  virtual int IconOf(int state, int area) const;
  // The value a click writes from a state (the cycle's next); null writes nothing.
  virtual const char* NextValue(int state, ConditionList& conditions) const;
  // Whether any read failure stops a click, or only the held-instrument result.
  virtual bool StopsOnAnyReadFailure() const { return false; }
  // Takes the view off the header it is registered on (empty: none) once the diagram is
  // initialised; the unregistration's result.
  int Unbind(const Dstring& from, ConditionList& conditions);
  // Registers the view on a header (empty: none) once the diagram is initialised; the
  // registration's result.
  int Bind(const Dstring& to, ConditionList& conditions);
  // The state of a value, -1 when the table does not name it.
  int StateOf(const Dstring& value) const;

private:
  std::vector<NDIArea*> mAreas;
  int mState = -1;
};

// A diagram class with its icon fields, named in its resources as in names.
template <class Self, int Icons>
class IconDiagram : public VyrKitClass<Self, BlockDiagram> {
  friend class VyrKitClass<Self, BlockDiagram>;

public:
  inline static NDPFld OiFields[Icons + 1] = {};

protected:
  using VyrKitClass<Self, BlockDiagram>::VyrKitClass;
  static void RegisterIcons(const char* className, const char* const (&names)[Icons]) {
    for (int i = 0; i < Icons; ++i)
      OiFields[i] = {names[i], ND_FIELD_OFFSET(IconDiagram, mIcons) + long(i * sizeof(NDRes*)), nd_field::kRef, 2, 0, 0};
    OiFields[Icons] = {nullptr, 0, nd_field::kEnd, 0, 0, 0};
    VyrKitClass<Self, BlockDiagram>::RegisterAs(className, VyrPanel::Class());
  }
  NDRes* IconField(int index) const override { return index >= 0 && index < Icons ? mIcons[index] : nullptr; }

  NDRes* mIcons[Icons] = {};
};
