// instrument.h - one module as the instrument description names it, with its I/O handle and lock
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "basetypes/exstate.h"
#include "portlayer/io_types.h"

class ConditionList;

// The record of one module: what the description file says (type, options, I/O path,
// interface, logical address, frame, access mode, offline front ends) and what the module
// access layer keeps (open handle, lock state, the two module-info words). Flag bits tell
// which settings were given and which were given twice with different values; Check turns
// them into conditions.
//
//   Instrument gen("GEN1");
//   gen.SetType("R2318A", 0);
//   gen.SetIoPathToken(IoPathVxiRbDirect, 0);
//   gen.SetInterface("VXI0", 0);
//   gen.SetLogicalAddress(24, 0);
//   ExState r = gen.Check(conditions);
class Instrument {
public:
  enum Flag : unsigned {
    kNameSet = 0x1,
    kTypeSet = 0x2,
    kPathSet = 0x4,
    kInterfaceSet = 0x8,
    kOptionsSet = 0x10,
    kAddressSet = 0x20,
    kInterfaceTwice = 0x100,
    kAddressTwice = 0x200,
    kHandleOpen = 0x1000,
    kFrameSet = 0x2000,
    kChangedWhileOpen = 0x4000,
    kAccessModeSet = 0x8000
  };
  // The first module-info word before the module was asked for it.
  static constexpr unsigned kModuleInfoUnread = 4095;

  explicit Instrument(const char* name);
  ~Instrument();
  Instrument(const Instrument&) = delete;
  // The same as CopySettings.
  Instrument& operator=(const Instrument& from);

  // Every field back to its start value except the name and the module-info words.
  void Reset();
  // Takes every setting of `from` but its name; this record stays closed and unlocked.
  void CopySettings(const Instrument& from);

  // Setters of the description reader and the hardware detection; `force` 1 overrides a
  // value given before. A change while the handle is open is flagged.
  void SetType(const char* type, int force);  // also the type's default access mode
  void SetIoPathToken(int kind, int force);
  void SetInterface(const char* text, int force);
  // The options sorted by their number, each number once: #002 and #001 give "#001#002".
  void SetOptions(DstringList& options);
  void SetLogicalAddress(int address, int force);
  // Kind 1 or 16 gives access mode 1, 2 or 32 mode 2; ignored while open unless forced.
  void SetAccessMode(unsigned kind, int force);
  void SetFrame(unsigned frame);
  // The first word always; the second (the frame number) only while no frame was set.
  void SetModuleInfo(unsigned first, unsigned second);
  // An offline front end of the description file ("0" for an empty slot).
  void AddFrontEnd(const Dstring& type);

  // Kept by the module access layer.
  void SetHandle(void* handle);
  void CloseHandle();  // forgets the handle and the lock
  void SetLocked(int locked) { lockState_ = locked; }

  const Dstring& GetName() const { return name_; }
  const Dstring& GetType() const { return type_; }
  const Dstring& GetOptions() const { return options_; }
  // The type followed by the option text: "R2385A#001".
  Dstring GetProductWithOption() const;
  IoPathToken GetIoPathToken() const { return pathToken_; }
  const char* GetIoPathName() const;  // "offline", "vxi_rb_direct" or "undefined"
  const Dstring& GetInterface() const { return interface_; }
  int GetLogicalAddress() const { return logicalAddress_; }
  ModeA24 GetAccessMode() const { return accessMode_; }
  void* GetHandle() const { return handle_; }
  int IsLocked() const { return lockState_; }
  void GetModuleInfo(unsigned& first, unsigned& second) const;
  unsigned GetFrame() const { return frame_; }
  unsigned GetFlags() const { return flags_; }
  int IsFrontEndListGiven() const { return frontEndListGiven_; }
  unsigned long GetFrontEndCount() const { return frontEnds_.length(); }
  Dstring GetFrontEnd(unsigned long i) const;  // "" beyond the end

  int IsClockModule() const;        // R2350B, R2353A, R2357A
  int IsSecondClockModule() const;  // R2338A, R2336A
  int IsLumiClockModule() const;    // S2346A, S2349A

  // The settings' consistency: 0, or 2 with conditions naming this instrument.
  ExState Check(ConditionList& conditions);

private:
  void NoteChangeWhileOpen();

  Dstring name_;
  Dstring type_;
  IoPathToken pathToken_;
  Dstring interface_;
  Dstring options_;
  int logicalAddress_;
  unsigned moduleInfo_;
  unsigned frame_;
  ModeA24 accessMode_;
  unsigned flags_;
  void* handle_;
  int lockState_;
  DstringList frontEnds_;
  int frontEndListGiven_;
};
