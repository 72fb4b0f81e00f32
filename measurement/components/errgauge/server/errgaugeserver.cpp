// errgaugeserver.cpp - the bit-error-ratio control as an in-process server library, created by
// class id from the registry, with its keys: version-independent ProgID, control marks, type
// library and the measurement components' category
#include "atllite/serverexports.h"
#include "errgauge/qzMeasureBerControl.h"

namespace {

// Beside the class key, its ProgID and library that every class gets.
constexpr const char* kControlScript = R"(
HKCR
{
  qzMeasure.Ber.1 = s 'Bit Error Rate'
  {
    CLSID = s '%CLSID%'
  }
  qzMeasure.Ber = s 'Bit Error Rate'
  {
    CLSID = s '%CLSID%'
    CurVer = s 'qzMeasure.Ber.1'
  }
  NoRemove CLSID
  {
    {F2B74BB9-1608-4F6E-975D-7400864B0E5B}
    {
      VersionIndependentProgID = s 'qzMeasure.Ber'
      ForceRemove Programmable
      ForceRemove Control
      ForceRemove Insertable
      ForceRemove ToolboxBitmap32 = s '%MODULE%, 102'
      MiscStatus = s '0'
      {
        '1' = s '131473'
      }
      TypeLib = s '{71712428-67D0-4A36-AA48-EA925F36C21D}'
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

CComModule module{ObjectEntry<CqzMeasureBer>(kMeasureBerProgId, "Bit Error Rate", "Apartment", kControlScript)};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
