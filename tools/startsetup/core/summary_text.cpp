// summary_text.cpp - the texts the I/O page shows after a build
#include "startsetup/description_build.h"

#include "startsetup/system_builder.h"

namespace startsetup {

const char* SummaryText(int status) {
  static constexpr char kFileNotOpened[] =
      "Unable to open Velmora 386x5 configuration file!\n\n"
      " - Check the installation of the Velmora 386x5 software!\n"
      " - Check the file attributes of the Velmora 386x5 directories/files!\n"
      " - Check Velmora 386x5 sysBuild.log file for further infomation!\n";
  switch (status) {
  case BuildDone:
    return "System built successfully!\n";
  case BuildNoInterface:
    return "No configured interfaces (or registry entries) found!\n\n"
           " - Check the installation of the Velmora 386x5 software!\n"
           " - Start Velmora 386x5 Configuration Tool and select the I/O interface(s)!\n"
           " This message is normal if you have no instrument hardware available \n"
           " and use offline systems for test purposes. Demo Systems were created. \n";
  case BuildRegistryInvalid:
    return "Registry entries invalid!\n\n"
           " - Check installation of the Velmora 386x5 software!\n"
           " - Re-Run the Velmora 386x5 Configuration Tool to select the I/O interface(s)!\n";
  case BuildNoModules:
    return "No Modules found!\n\n"
           " - Check logical addresses of the installed modules!\n"
           " - Only demo systems created for offline operation!\n";
  case BuildNoTransport:
    return "No I/O Libraries for instrument control found!\n\n"
           " - Please install the I/O Libraries for Instrument Control!\n"
           " - Only demo systems created for offline operation!\n";
  case BuildSystemFileNotOpened:
  case BuildInstrumentFileNotOpened:
    return kFileNotOpened;
  case BuildFrameListNotRead:
    return "VISA Communication error!\n\n"
           " - Check VISA - I/O interface name in the Velmora 386x5 Configuration window!\n"
           " - Are the I/O Libraries for instrument control correct installed?\n"
           " - Are the attached frames powered on and connected to the interface card?\n"
           " - Start I_O Config to set up the interface!";
  case BuildIdNotRead:
    return "Cannot read module's ID string!\n\n"
           " - Check VISA - I/O interface name in the Velmora 386x5 Configuration window!\n"
           " - Take care of VXI0 or VXI1 typing error!\n"
           " - Check the logical addresses of the installed modules!\n"
           " - View the Velmora 386x5 build log file for further information!\n"
           " - Module's Software corrupt: start User Software for repair.\n"
           "   \"Check Module Version\" must be enabled!\n";
  case BuildIdMalformed:
    return "Read an invalid format of the module's ID string!\n\n"
           " - Check the installation of the Velmora 386x5 software!\n"
           " - Maybe a version conflict?\n"
           " - View the Velmora 386x5 build log file for further information!\n"
           " - Install the Velmora 386x5 software completely new!\n";
  case BuildNoRoom:
    return "An memory allocation error occured\n\n - Increase the virtual memory size!\n";
  default:
    return "";
  }
}

}  // namespace startsetup
