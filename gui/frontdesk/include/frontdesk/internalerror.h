// internalerror.h - the window in which the GUI shows an internal error of the kit, with its
// details on request
#pragma once

#include <string>

#include "oikit/ndwin.h"

struct NDErrFrame;

// Kit resource "InternalError"."ErrorWin": abort (after a question), continue, or details.
class InternalErrorErrorWin : public NDWin {
public:
  explicit InternalErrorErrorWin(NDErrFrame* frame);
  // The kit's error report procedure: the window, modally, for the frame; standard error when
  // the window's resources are missing or the report comes from the window itself.
  static void Report(NDErrFrame* frame);
  virtual void HitPButAbort();
  virtual void HitPButContinue();
  virtual void HitPButDetails();

private:
  NDErrFrame* mFrame;
};

// Kit resource "InternalError"."ErrorDetails": the frame's message and every entry of its chain.
class InternalErrorErrorDetails : public NDWin {
public:
  explicit InternalErrorErrorDetails(NDErrFrame* frame);
  virtual void NfyMTEdDetails() {}
  virtual void HitPButClose();
  void NfyInit() override;
  // The text the details show: the message (when there is one) and a blank line, then one line
  // per entry of the chain.
  static std::string DetailsText(const NDErrFrame* frame);

private:
  NDErrFrame* mFrame;
};
