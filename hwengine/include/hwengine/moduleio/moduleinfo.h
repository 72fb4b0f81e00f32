// moduleinfo.h - what one module reported in its identification string, with its front-end groups
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "containers/rwcollectable.h"
#include "containers/rwordered.h"

class FrontEndGroup;

// The identity of one module of a system: maker, product, options, versions and the groups of
// front ends that give its pins. Owns its groups.
//   ModuleInfo info;
//   info.SetProduct("R2318B");
//   info.AddGroup(generator);   // takes ownership
//   Dstring first = info.GetPinName(1);
class ModuleInfo : public RWCollectable {
public:
  ModuleInfo();
  ~ModuleInfo() override;
  ModuleInfo(const ModuleInfo&) = delete;
  ModuleInfo& operator=(const ModuleInfo&) = delete;

  void SetInstrumentName(const Dstring& name) { instrumentName_ = name; }
  const Dstring& GetInstrumentName() const { return instrumentName_; }
  void SetMaker(const Dstring& maker) { maker_ = maker; }
  const Dstring& GetMaker() const { return maker_; }
  void SetProduct(const Dstring& product) { product_ = product; }
  const Dstring& GetProduct() const { return product_; }
  // The third field of the identification string.
  void SetThirdField(const Dstring& field) { thirdField_ = field; }
  const Dstring& GetThirdField() const { return thirdField_; }
  // The quoted description without its quotes.
  void SetDescription(const Dstring& description) { description_ = description; }
  const Dstring& GetDescription() const { return description_; }
  void SetSoftwareVersion(const Dstring& version) { softwareVersion_ = version; }
  const Dstring& GetSoftwareVersion() const { return softwareVersion_; }
  void SetBootLoaderVersion(const Dstring& version) { bootLoaderVersion_ = version; }
  const Dstring& GetBootLoaderVersion() const { return bootLoaderVersion_; }

  // Options "#nnn" are kept sorted by number ahead of the others.
  void AddOption(const Dstring& option);
  Dstring GetOption(unsigned long i) const;  // "" beyond the end
  unsigned long GetOptionCount() const { return options_.length(); }

  // Takes ownership; a null group is ignored.
  void AddGroup(FrontEndGroup* group);
  FrontEndGroup* GetGroup(unsigned long i) const;  // null beyond the end
  unsigned long GetGroupCount() const { return groups_.entries(); }

  // Pins over all groups, those of unfitted members of a group left out; pin n counts from 1.
  unsigned long GetPinCount() const;
  Dstring GetPinName(unsigned long n) const;  // "" when there is no pin n
  // The first non-empty name among those pins, else "Undefined".
  Dstring GetFirstPinName() const;

  // Empties the texts, the options and the groups.
  void Clear();

private:
  Dstring instrumentName_;
  Dstring maker_;
  Dstring product_;
  Dstring thirdField_;
  Dstring description_;
  DstringList options_;
  RWOrdered groups_;
  Dstring softwareVersion_;
  Dstring bootLoaderVersion_;
};
