// outputlevelserver.cpp - the output level control as an in-process server library, created by
// class id from the registry, with its keys: version-independent ProgID, control marks, type
// library and the measurement components' category
#include "atllite/serverexports.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

namespace {

// Beside the class key, its ProgID and library that every class gets.
constexpr const char* kControlScript = R"(
HKCR
{
  qzMeasure.OutputLevel.1 = s 'Output Level'
  {
    CLSID = s '%CLSID%'
  }
  qzMeasure.OutputLevel = s 'Output Level'
  {
    CLSID = s '%CLSID%'
    CurVer = s 'qzMeasure.OutputLevel.1'
  }
  NoRemove CLSID
  {
    {D83A0231-C32D-4FB4-8516-3907B53A6D1C}
    {
      VersionIndependentProgID = s 'qzMeasure.OutputLevel'
      ForceRemove Programmable
      ForceRemove Control
      ForceRemove Insertable
      ForceRemove ToolboxBitmap32 = s '%MODULE%, 102'
      MiscStatus = s '0'
      {
        '1' = s '131473'
      }
      TypeLib = s '{2EF3DD57-399F-4e02-8E2F-841EA3712C27}'
      Version = s '1.0'
      'Implemented Categories'
      {
        {54DE6BA1-9262-11D4-8D5D-00105A192482}
      }
    }
  }
  NoRemove 'Component Categories'
  {
    NoRemove {54DE6BA1-9262-11D4-8D5D-00105A192482}
    {
      val 409 = s 'Tav Measurement Components'
    }
  }
}
)";

CComModule module{
    ObjectEntry<CqzMeasureOutputLevel>(kMeasureOutputLevelProgId, "Output Level", "Apartment", kControlScript)};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
