// qzMeasState.h - the run state of one measurement window
#pragma once

#include "workspacemodel/qzRunFlags.h"

// The run flags of one measurement document, driven by its view: set up and connected when the
// view is made, ready once its control exists, running during a run, ended with the view.
class CqzMeasState : public CqzRunFlags {
 public:
  CqzMeasState();

 protected:
  // The application's run ends too.
  void OnEndRunFailure() override;
};
