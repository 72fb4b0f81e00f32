// instanceinfo.h - the keys that tell which instance of a tool window shows what
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"
#include "containers/rwcstring.h"

class LispList;
class MDIChild;
struct NDRect16;

// A window-instance key: compared by the window registry to find an open window; the window and
// the resource box are never compared. Clone copies every field, window and box included; the
// list form (element 0 the class name, then the class's fields) carries neither.
class InstanceInfo : public RWCollectable {
public:
  InstanceInfo() = default;
  explicit InstanceInfo(const LispList& list);
  InstanceInfo(const InstanceInfo&) = default;
  InstanceInfo& operator=(const InstanceInfo&) = default;
  bool isEqual(const RWCollectable* other) const override;
  virtual void asLispList(LispList& list) const;
  virtual InstanceInfo* Clone() const { return new InstanceInfo(*this); }
  virtual const char* IsA() const { return "InstanceInfo"; }

  const RWCString& GetInstanceName() const { return mInstanceName; }
  void SetInstanceName(const RWCString& name) { mInstanceName = name; }
  MDIChild* GetWin() const { return mWin; }
  void SetWin(MDIChild* win) { mWin = win; }
  const NDRect16* GetResBox() const { return mResBox; }
  void SetResBox(const NDRect16* box) { mResBox = box; }

protected:
  bool SameClass(const RWCollectable* other) const;

private:
  RWCString mInstanceName;
  MDIChild* mWin = nullptr;
  const NDRect16* mResBox = nullptr;
};

class PortInstanceInfo : public InstanceInfo {
public:
  PortInstanceInfo() = default;
  explicit PortInstanceInfo(const LispList& list);
  bool isEqual(const RWCollectable* other) const override;
  void asLispList(LispList& list) const override;
  InstanceInfo* Clone() const override { return new PortInstanceInfo(*this); }
  const char* IsA() const override { return "PortInstanceInfo"; }

  const RWCString& GetPortClass() const { return mPortClass; }
  void SetPortClass(const RWCString& portClass) { mPortClass = portClass; }
  unsigned long GetPortNum() const { return mPortNum; }
  void SetPortNum(unsigned long number) { mPortNum = number; }

private:
  RWCString mPortClass;
  unsigned long mPortNum = 0;
};

class AnalyzerPortInstanceInfo : public PortInstanceInfo {
public:
  AnalyzerPortInstanceInfo() = default;
  explicit AnalyzerPortInstanceInfo(const LispList& list);
  void asLispList(LispList& list) const override;
  InstanceInfo* Clone() const override { return new AnalyzerPortInstanceInfo(*this); }
  const char* IsA() const override { return "AnalyzerPortInstanceInfo"; }

  unsigned long GetDisplay() const { return mDisplay; }
  void SetDisplay(unsigned long display) { mDisplay = display; }

private:
  unsigned long mDisplay = 0;
};

class SegmentPortInstanceInfo : public PortInstanceInfo {
public:
  SegmentPortInstanceInfo() = default;
  explicit SegmentPortInstanceInfo(const LispList& list);
  bool isEqual(const RWCollectable* other) const override;
  void asLispList(LispList& list) const override;
  InstanceInfo* Clone() const override { return new SegmentPortInstanceInfo(*this); }
  const char* IsA() const override { return "SegmentPortInstanceInfo"; }

  const Dstring& GetSegmentName() const { return mSegmentName; }
  void SetSegmentName(const Dstring& name) { mSegmentName = name; }

private:
  Dstring mSegmentName;
};

class SegmentPortSequenceBlockInstanceInfo : public SegmentPortInstanceInfo {
public:
  SegmentPortSequenceBlockInstanceInfo() = default;
  explicit SegmentPortSequenceBlockInstanceInfo(const LispList& list);
  bool isEqual(const RWCollectable* other) const override;
  void asLispList(LispList& list) const override;
  InstanceInfo* Clone() const override { return new SegmentPortSequenceBlockInstanceInfo(*this); }
  const char* IsA() const override { return "SegmentPortSequenceBlockInstanceInfo"; }

  unsigned long GetBlockNum() const { return mBlockNum; }
  void SetBlockNum(unsigned long number) { mBlockNum = number; }

private:
  unsigned long mBlockNum = 0;
};

class ParamInstanceInfo : public InstanceInfo {
public:
  ParamInstanceInfo() = default;
  explicit ParamInstanceInfo(const LispList& list);
  bool isEqual(const RWCollectable* other) const override;
  void asLispList(LispList& list) const override;
  InstanceInfo* Clone() const override { return new ParamInstanceInfo(*this); }
  const char* IsA() const override { return "ParamInstanceInfo"; }

  const RWCString& GetCmdPath() const { return mCmdPath; }
  void SetCmdPath(const RWCString& path) { mCmdPath = path; }
  unsigned long GetResType() const { return mResType; }
  void SetResType(unsigned long type) { mResType = type; }
  unsigned long GetStartPage() const { return mStartPage; }
  void SetStartPage(unsigned long page) { mStartPage = page; }

private:
  RWCString mCmdPath;
  unsigned long mResType = 0;
  unsigned long mStartPage = 0;
};

// There is one sequence editor: any two sequence keys are equal.
class SequenceInstanceInfo : public InstanceInfo {
public:
  SequenceInstanceInfo() = default;
  explicit SequenceInstanceInfo(const LispList& list) : InstanceInfo(list) {}
  bool isEqual(const RWCollectable* other) const override { return SameClass(other); }
  InstanceInfo* Clone() const override { return new SequenceInstanceInfo(*this); }
  const char* IsA() const override { return "SequenceInstanceInfo"; }
};

class SequenceBlockInstanceInfo : public SequenceInstanceInfo {
public:
  SequenceBlockInstanceInfo() = default;
  explicit SequenceBlockInstanceInfo(const LispList& list);
  bool isEqual(const RWCollectable* other) const override;
  void asLispList(LispList& list) const override;
  InstanceInfo* Clone() const override { return new SequenceBlockInstanceInfo(*this); }
  const char* IsA() const override { return "SequenceBlockInstanceInfo"; }

  unsigned long GetBlockNum() const { return mBlockNum; }
  void SetBlockNum(unsigned long number) { mBlockNum = number; }

private:
  unsigned long mBlockNum = 0;
};
