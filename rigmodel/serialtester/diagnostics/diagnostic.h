// diagnostic.h - the serial tester's DIAGnostic worker: service access to the modules
#pragma once

#include <map>
#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/mutex.h"
#include "rigmodel/lumitransaction.h"

class LumiSystem;

// The sub codes of the DIAGnostic commands.
namespace lumidiag {
enum Sub : int {
  kIoDrivers = 282, kAccumulationStart = 283, kAccumulationStop = 284, kCommandMode = 285,
  kVxi = 286, kBeeperValue = 287, kBeeperBerate = 288, kPinRuns = 289, kModuleAccess = 290,
  kSelftestValue = 291, kUsbTransfer = 292, kReset = 293, kLimits = 294, kFakedIdn = 295,
  kInfoValue = 296, kInfoAddresses = 297, kInfoSignals = 298, kInfoVxi = 299, kInfoRozuz = 300,
  kSerialNumber = 301, kConfiguration = 302, kLed = 303, kKnobs = 304, kKeys = 305,
  kRegisterValue = 306, kFunctionsValue = 307, kFunctionsUsb = 308, kFirstModuleSub = 309,
  kMeasure = 309, kConnectorNames = 310, kBoot = 311, kAddress = 312, kStatus = 313,
  kSequence = 314, kDac = 315, kAutoCalibration = 316, kCalibration = 317, kCalTable = 318,
  kLowThreshold = 319, kThresholdParameters = 320, kRegisterUint = 321, kRegisterInt = 322, kRegisterFloat = 323,
  kSimpleUint = 324, kSimpleInt = 325, kSimpleFloat = 326, kComplex = 327, kBusError = 328, kBurn = 329,
  kClear = 330
};
}  // namespace lumidiag

// Service staff reach the firmware's I/O settings, module registers (through the firmware or
// straight over the USB transport), connector calibration, the front panel, the serial number
// and error capture. Every command but DIAGnostic:CMODe needs the command mode DIAGnostic.
// The modules of the system are collected at start-up and addressed by MODule<n>.
//   diagnostic.CollectModules(conditions);
class LumiDiagnostic : public LumiTransActionAware {
public:
  // One module of the system: its ten information texts (0 name, 4 logical address, 7 the
  // name it is addressed by after "name:") and its pin names.
  struct Module {
    std::vector<Dstring> info;
    std::vector<Dstring> pins;
  };

  LumiDiagnostic(LumiApplication* application, LumiSystem* system);
  ~LumiDiagnostic() override;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

  ExState CollectModules(ConditionList& conditions);
  // The identification *IDN? answers instead of its own; empty when none is set.
  Dstring FakedIdentification();
  const std::vector<Module>& Modules() const { return modules_; }
  // Captured bits as the capture file holds them: most significant bit of each byte first, as
  // "0" and "1", a line feed before the first bit and before every lineLength bits (not 0).
  static std::string CaptureText(const unsigned char* bytes, unsigned long bits,
                                 unsigned long lineLength);

private:
  struct Command;
  ExState ModuleOf(const LumiTransActionItem& item, const Module*& module,
                   ConditionList& conditions) const;
  ExState ConnectorOf(const LumiTransActionItem& item, Dstring& connector,
                      ConditionList& conditions) const;
  ExState QueryModule(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions);
  ExState CheckModule(LumiTransActionItem& item, ConditionList& conditions);
  ExState ExecuteModule(LumiTransActionItem& item, ConditionList& conditions);

  // Front panel (diagpanel.cpp).
  ExState SetLeds(unsigned long suffix, unsigned long mode, ConditionList& conditions);
  ExState ReadPanel(int subCode, DataParcel& answer, ConditionList& conditions);
  // USB transport (diagusb.cpp).
  ExState UsbLoopTest(const DataParcel& parameters, DataParcel& answer,
                      ConditionList& conditions);
  ExState UsbRegister(bool write, const DataParcel& parameters, DataParcel& answer,
                      ConditionList& conditions);
  ExState RegisterAccess(int subCode, bool write, const Module& module, unsigned long suffix,
                         const DataParcel& parameters, DataParcel& answer,
                         ConditionList& conditions);
  ExState DirectAccess(int subCode, bool write, unsigned long suffix,
                       const DataParcel& parameters, DataParcel& answer,
                       ConditionList& conditions);
  // Files (diagfiles.cpp).
  ExState CaptureErrors(const DataParcel& parameters, ConditionList& conditions);
  ExState DownloadSequence(const Dstring& connector, const DataParcel& parameters,
                           ConditionList& conditions);
  // The pin-run listing of the client; every client pages through a listing of its own.
  ExState PinRuns(int client, unsigned long selector, DataParcel& answer,
                  ConditionList& conditions);

  LumiSystem* system_;
  int commandMode_ = 0;  // 0 NORMal, 1 DIAGnostic
  int accessMode_ = 0;   // 0 FIRMware, 1 DIRect
  std::vector<Module> modules_;
  Dstring fakedIdentification_;
  struct PinRunListing {
    DataParcel runs;
    unsigned long position = 0;
  };
  Mutex pinRunMutex_;
  std::map<int, PinRunListing> pinRuns_;
};
