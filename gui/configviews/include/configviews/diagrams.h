// diagrams.h - the clock and input diagrams of the parameter editor's pages: the system's clock
// reference source (two forms), the external input's arming sense, a module's sub-clock output
// and external clock input, and a differential termination. Kit classes of the same names.
#pragma once

#include "configviews/blockdiagram.h"

// The clock reference source ":<handle>:SGEN:GLOB:TRIG" in seven areas.
class ClkRefSrcDiagram : public IconDiagram<ClkRefSrcDiagram, 20> {
  friend class VyrKitClass<ClkRefSrcDiagram, BlockDiagram>;

public:
  static void CppRegister();

protected:
  using IconDiagram::IconDiagram;
  const Picture& GetPicture() const override;
  Dstring Header() const override;
};

// The same setting with clock-data-recovery sources, for systems of the R2357A clock module.
class ClkRefSrcDiagram2357 : public IconDiagram<ClkRefSrcDiagram2357, 6> {
  friend class VyrKitClass<ClkRefSrcDiagram2357, BlockDiagram>;

public:
  static void CppRegister();

protected:
  using IconDiagram::IconDiagram;
  const Picture& GetPicture() const override;
  Dstring Header() const override;
  // From "EXTD" without a chosen recovery source the cycle goes back to "INT10".
  const char* NextValue(int state, ConditionList& conditions) const override;
};

// The arming sense of the external input ":<handle>:SGEN:GLOB:ARM:SENS"; not clickable.
class ExtInpSrcDiagram : public IconDiagram<ExtInpSrcDiagram, 7> {
  friend class VyrKitClass<ExtInpSrcDiagram, BlockDiagram>;

public:
  static void CppRegister();

protected:
  using IconDiagram::IconDiagram;
  const Picture& GetPicture() const override;
  Dstring Header() const override;
};

// A diagram of a module's parameter: the base name the parameter editor gives followed by the
// command of the class.
template <class Self, int Icons>
class ModuleDiagram : public IconDiagram<Self, Icons> {
public:
  // Moves the view to the new base; the result of the block, unregistration or registration.
  int SetDsBaseName(const char* base, ConditionList& conditions);
  const Dstring& GetDsBaseName() const { return mBase; }

protected:
  using IconDiagram<Self, Icons>::IconDiagram;
  virtual const char* Command() const = 0;
  Dstring Header() const override { return mBase.length() != 0 ? mBase + Command() : Dstring(""); }

  Dstring mBase;
};

// The sub-clock output, base + ":TRIG:MODE".
class SubClkOutDiagram : public ModuleDiagram<SubClkOutDiagram, 2> {
  friend class VyrKitClass<SubClkOutDiagram, BlockDiagram>;

public:
  static void CppRegister();

protected:
  using ModuleDiagram::ModuleDiagram;
  const Picture& GetPicture() const override;
  const char* Command() const override { return ":TRIG:MODE"; }
};

// The external clock input, base + ":TRIG".
class ExtClkInpDiagram : public ModuleDiagram<ExtClkInpDiagram, 3> {
  friend class VyrKitClass<ExtClkInpDiagram, BlockDiagram>;

public:
  static void CppRegister();

protected:
  using ModuleDiagram::ModuleDiagram;
  const Picture& GetPicture() const override;
  const char* Command() const override { return ":TRIG"; }
};

// The termination of a differential input or output at a command path.
class DiffZDiagram : public IconDiagram<DiffZDiagram, 5> {
  friend class VyrKitClass<DiffZDiagram, BlockDiagram>;

public:
  static void CppRegister();
  // Moves the view to the path; the result of the block, unregistration or registration.
  int SetCmdPath(const Dstring& path, ConditionList& conditions);
  Dstring GetCmdPath() const { return mPath; }
  // 1 for an input's termination, 0 for an output's.
  void SetInputMode(int input) { mInput = input; }

protected:
  using IconDiagram::IconDiagram;
  const Picture& GetPicture() const override;
  Dstring Header() const override { return mPath; }
  int IconOf(int state, int area) const override;
  bool StopsOnAnyReadFailure() const override { return true; }

  Dstring mPath;
  int mInput = 0;
};
