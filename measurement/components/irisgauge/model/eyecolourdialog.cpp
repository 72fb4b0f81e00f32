// eyecolourdialog.cpp - the colour dialog through which an eye port or terminal takes a colour
#include "irisgauge/qzEYEDataAnalysis.h"
#include "mfclite/colordialog.h"

// No owner window: the data objects know none.
bool IqzEYEDataAnalysis::AskColour(std::uint32_t& colour) {
  mfclite::CColorDialog dialog(colour, 0, nullptr);
  if (dialog.DoModal() != winlite::IDOK) return false;
  colour = dialog.GetColor();
  return true;
}
