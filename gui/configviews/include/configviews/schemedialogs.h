// schemedialogs.h - the modal dialogs of the connection scheme: add a port, add a terminal, move
// a terminal, connect a terminal to a connector given by its numbers
#pragma once

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "oikit/ndwin.h"
#include "panelcore/portinfo.h"

struct AddPortRequest {
  Dstring className;
  Dstring portName;
  Dstring portType;  // empty, "INPUT_PORT" or "OUTPUT_PORT"
  int species = CONN_ELECTRICAL;
  DataParcel portTypes;
  unsigned long numTerms = 0;
};

struct AddTerminalRequest {
  Dstring termName;
  unsigned long position = 1;
};

struct MoveTerminalRequest {
  Dstring termName;
  long position = 1;
};

struct ConnectToConnRequest {
  unsigned long clockGroup = 0;
  unsigned long module = 0;
  unsigned long connector = 0;
};

// Each runs its window of the resource module "SchemeArea" modally: the record, filled in, after
// OK; null after Cancel.
class SchemeAreaAddPortDialog : public NDWin {
public:
  static AddPortRequest* LoadProcess(AddPortRequest* request);
  explicit SchemeAreaAddPortDialog(AddPortRequest* request);
  void NfyInit() override;

private:
  static int HitPButOK(NDRes* source, int nfy, void* data);
  AddPortRequest* mRequest;
};

class SchemeAreaAddTerminalDialog : public NDWin {
public:
  static AddTerminalRequest* LoadProcess(AddTerminalRequest* request);
  explicit SchemeAreaAddTerminalDialog(AddTerminalRequest* request);
  void NfyInit() override;

private:
  static int HitPButOK(NDRes* source, int nfy, void* data);
  AddTerminalRequest* mRequest;
};

class SchemeAreaMoveTerminalDialog : public NDWin {
public:
  static MoveTerminalRequest* LoadProcess(MoveTerminalRequest* request);
  explicit SchemeAreaMoveTerminalDialog(MoveTerminalRequest* request);
  void NfyInit() override;

private:
  static int HitPButOK(NDRes* source, int nfy, void* data);
  MoveTerminalRequest* mRequest;
};

class SchemeAreaWinConnectToConn : public NDWin {
public:
  static ConnectToConnRequest* LoadProcess(ConnectToConnRequest* request);
  explicit SchemeAreaWinConnectToConn(ConnectToConnRequest* request);
  void NfyInit() override;

private:
  static int HitPButOK(NDRes* source, int nfy, void* data);
  ConnectToConnRequest* mRequest;
};

// Binds a dialog's "PButCancel" (ends with no result) and "PButHelp" (the window's help).
void BindCancelAndHelp(NDWin& dialog);
// Help alone.
void BindHelp(NDWin& dialog);
// The dialog that owns the handler of a notification.
NDWin* DialogOf(NDRes* source, int nfy);
