// frontendgroups.h - front ends of a module and the groups (generator, analyzer, central) they form
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "containers/rwcollectable.h"
#include "containers/rwordered.h"

// Group kinds as GetGroupKind answers them.
enum FrontEndGroupKind : int {
  kGroupFrontEnd = 1,
  kGroupEmpty = 2,
  kGroupGenerator = 3,
  kGroupAnalyzer = 4,
  kGroupCentral = 5
};

// The class text of a group kind ("FRONTEND", "GENERATOR", "ANALYZER", "CENTRAL"); "" for others.
const char* GroupKindName(int kind);

// What a module reported about one front-end slot or one group of slots. A single front end is
// a group of itself; a generator or analyzer group holds several front ends.
class FrontEndGroup : public RWCollectable {
public:
  FrontEndGroup() = default;
  ~FrontEndGroup() override;

  void SetName(const Dstring& name) { name_ = name; }
  const Dstring& GetName() const { return name_; }
  void SetNumber(int number) { number_ = number; }
  int GetNumber() const { return number_; }

  virtual FrontEndGroup* GetMember(unsigned long i) const = 0;
  virtual unsigned long GetMemberCount() const = 0;
  // Members with a front end fitted (type neither "" nor "0").
  virtual unsigned long GetFittedCount() const = 0;
  virtual int GetGroupKind() const = 0;
  // Pins of the fitted members.
  virtual unsigned long GetPinCount() const = 0;
  // Appends the pin names of every member, fitted or not, in member order.
  virtual void GetPinNames(DstringList& names) const = 0;

private:
  Dstring name_;
  int number_ = 0;
};

// One front-end slot: its type ("0" or "" when nothing is fitted), identification and pins.
class FrontEnd : public FrontEndGroup {
public:
  FrontEndGroup* GetMember(unsigned long i) const override;
  unsigned long GetMemberCount() const override { return 1; }
  unsigned long GetFittedCount() const override { return IsFitted() ? 1 : 0; }
  int GetGroupKind() const override { return kGroupFrontEnd; }
  unsigned long GetPinCount() const override { return pinNames_.length(); }
  void GetPinNames(DstringList& names) const override;

  bool IsFitted() const;
  void SetType(const Dstring& type) { type_ = type; }
  const Dstring& GetType() const { return type_; }
  void SetSerialNumber(const Dstring& serial) { serialNumber_ = serial; }
  const Dstring& GetSerialNumber() const { return serialNumber_; }
  void SetDescription(const Dstring& description) { description_ = description; }
  const Dstring& GetDescription() const { return description_; }
  // Options "#nnn" are kept sorted by number ahead of the others (see InsertOption).
  void AddOption(const Dstring& option);
  const DstringList& GetOptions() const { return options_; }
  // Pin i counts from 0; the list grows as needed.
  void SetPinName(unsigned long i, const Dstring& name);
  // The type followed by every option beginning with "#": "R2385A#001".
  Dstring GetProductWithOptions() const;

private:
  Dstring type_;
  Dstring serialNumber_;
  Dstring description_;
  DstringList options_;
  DstringList pinNames_;
};

// A slot without members (a group whose bays are all empty).
class EmptyGroup : public FrontEndGroup {
public:
  FrontEndGroup* GetMember(unsigned long) const override { return nullptr; }
  unsigned long GetMemberCount() const override { return 0; }
  unsigned long GetFittedCount() const override { return 0; }
  int GetGroupKind() const override { return kGroupEmpty; }
  unsigned long GetPinCount() const override { return 0; }
  void GetPinNames(DstringList&) const override {}
};

// A group that owns its front ends.
class SeveralFrontEnds : public FrontEndGroup {
public:
  ~SeveralFrontEnds() override;

  // Takes ownership; a null front end is ignored.
  void AddMember(FrontEnd* member);
  FrontEndGroup* GetMember(unsigned long i) const override;
  unsigned long GetMemberCount() const override { return members_.entries(); }
  unsigned long GetFittedCount() const override;
  unsigned long GetPinCount() const override;
  void GetPinNames(DstringList& names) const override;

private:
  RWOrdered members_;
};

class Generator : public SeveralFrontEnds {
public:
  int GetGroupKind() const override { return kGroupGenerator; }
};

class Analyzer : public SeveralFrontEnds {
public:
  int GetGroupKind() const override { return kGroupAnalyzer; }
};

class CentralGroup : public SeveralFrontEnds {
public:
  int GetGroupKind() const override { return kGroupCentral; }
};

// Adds an option to a module's or front end's option list: "#" followed by digits goes before
// the first option that does not begin with "#" or has a larger number, any other at the end.
void InsertOption(DstringList& options, const Dstring& option);
