// programload.cpp - sets a sequencer program image as the module's compact sequence
#include "rigmodel/sequences/programload.h"

#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "rigmodel/sequences/sequencegeneration.h"

// Sets the image as a firmware property, then hands a copy to the generator's dump.
ExState LoadSequencerProgram(FirmwareInterface& firmware, unsigned short session,
                             const ProgramTarget& target, const Dstring& image,
                             const SequenceGeneration& generator, ConditionList& conditions) {
  DataParcel value;
  value.append(DataItem(image));
  const ExState result = firmware.SetProperty(prNameR23XX_SEQ_COMPACT, target.pin, value, session);
  // A result of 2 or more fetches the conditions but does not return early, so a refused image is
  // dumped too.
  if (result >= 2) firmware.GetConditionList(conditions, session);
  Dstring loaded = image;
  // The dump prefers what value holds after the call; without exactly one item it shows the image
  // passed in.
  if (value.length() == 1) value[0].GetValue(loaded);
  generator.DumpToFile(target.clockGroup, target.module, target.sequencer, loaded);
  return result;
}
