// systeminfo.cpp - the system queries about its module families and required firmware, pin runs
#include "hwengine/systems/system.h"

#include "basetypes/conditionreport.h"
#include "basetypes/dataparcel.h"
#include "hwengine/moduleio/startupchecks.h"
#include "hwengine/objectmodel/property.h"
#include "portlayer/bios_version.h"

namespace {

// Bits 1 to 8, 14 and 15; with bit 0 for query 1.
constexpr unsigned kDataFamiliesBeyondR2396A = 0xC1FE;
constexpr unsigned kDataFamilies = 0xC1FF;

}  // namespace

// Answers one numbered query into out[0]. The BIOS query takes the type in in[0] and optionally a
// version in in[1]; with both present, out[0] holds the required version and out[1] holds 1 or 0.
ExState System::GetSystemInfo(int query, const DataParcel& in, DataParcel& out,
                              ConditionList& conditions) const {
  // Preset so that the paths which return early, such as an unknown query or a type without a
  // required version, still leave a 0 in the answer.
  out[0] = DataItem(0L);
  switch (query) {
    case kQueryDataFamiliesBeyondR2396A:
      out[0] = DataItem(HasModuleFamilies(kDataFamiliesBeyondR2396A) ? 1L : 0L);
      return 0;
    case kQueryDataFamilies:
      out[0] = DataItem(HasModuleFamilies(kDataFamilies) ? 1L : 0L);
      return 0;
    case kQueryRequiredBios: {
      // A missing type is not an error here: the caller gets state 0, no condition and the preset
      // 0.
      if (in.length() == 0) return 0;
      Dstring type;
      in[0].GetValue(type);
      Dstring required;
      if (!GetRequiredBiosVersion(type, required)) {
        return Report(conditions, 2, "FW_REQUIRED_BIOS_NOT_AVAILABLE", type);
      }
      out[0] = DataItem(required);
      if (in.length() > 1) {
        Dstring given;
        in[1].GetValue(given);
        // Written only when a version was given. A version equal to the required one counts as
        // sufficient, since a comparison result of 0 also gives 1.
        out[1] = DataItem(CompareBiosVersion(given, required) >= 0 ? 1L : 0L);
      }
      return 0;
    }
    default: {
      return Report(conditions, 2, "FWFW_UNKNOWN_QUERY_SENT", query);
    }
  }
}

void System::GetPPNSecrets(DataParcel& out) const {
  // The index runs until GetProperty returns null, so the first null ends the walk.
  for (unsigned long i = 0; Property* property = GetProperty(i); ++i) property->GetPinRuns(out);
}
