// ndstedkey.cpp - a text field offers its keys to the program before editing with them
#include "oikit/ndstedkey.h"

#include "oikit/ndcontrols.h"

int NDSTEdOfferKey(NDSTEd& field, NDEventRec* event) {
  if (!field.SendNfyData(kNDSTEdNfyKey, event)) return 0;
  NDWgt::KeyHandled();
  return 1;
}
