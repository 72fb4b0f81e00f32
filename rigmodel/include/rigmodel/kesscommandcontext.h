// kesscommandcontext.h - what the transaction handlers of one instrument application share
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwordered.h"

class Deskew;
class Diag;
class FirmwareInterface;
class KESS_DBInterface;
class KessConfiguration;
class KessSchemeGeneral;
class KessSegEditAdmin;
class ParserClass;
class SequenceParser;

// One per instrument application: the set commands queued in the open implicit transaction,
// the requests they raised for its end, the run state of the system as the model left it,
// and the references every handler needs. It has no lock: the application's client lock
// serialises its commands, and with them the context. Handlers reach the context of the
// command their thread executes through KessAdmTransActionHdlg::Current.
class KessCommandContext {
public:
  KessCommandContext();
  // Destroys the queued items.
  ~KessCommandContext();
  KessCommandContext(const KessCommandContext&) = delete;
  KessCommandContext& operator=(const KessCommandContext&) = delete;

  RWOrdered items{64};  // of TransActionItem, in arrival order; owned
  int transactionOpen = 0;
  int firmwareTransaction = 0;   // the items need a firmware transaction around them
  int clockFromInput = 0;        // derive FREQUENCY and PERIOD from the clock input
  int clockReferenceDetect = 0;  // choose the reference range from the measured input
  int startRequested = 0;        // 1: start continuous running after the transaction
  int stopRequested = 0;         // 2: stop continuous running before the items execute
  int pause = 0;  // 2 requested; 1 stopped for this transaction, to be restarted
  int running = 0;          // the model started the system; kept across transactions
  int sequenceChanged = 0;  // kept across transactions; the sequence parser clears it
  unsigned restrictions = 0;  // bit 0 refused while running, bit 1 refused while halted
  int memorySwitch = 0;  // 1 while the analyzer memory is switched away from the user's data
  KessSchemeGeneral* schemeHandler = nullptr;
  KessConfiguration* configuration = nullptr;
  SequenceParser* sequenceParser = nullptr;
  FirmwareInterface* firmware = nullptr;
  unsigned short session = 0;
  int client = 0;  // the client whose query runs
  Dstring systemName;
  KESS_DBInterface* database = nullptr;
  ParserClass* parser = nullptr;
  Dstring clockSignal;  // first central signal of clock group 1; empty until it is built
  Dstring settingName{"UNTITLED"};  // upper case; UNTITLED until a setting is named
  KessSegEditAdmin* segmentEditor = nullptr;
  Deskew* deskew = nullptr;
  Diag* diagnostics = nullptr;
};
