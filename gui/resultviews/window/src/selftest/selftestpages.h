// selftestpages.h - the widgets of the self test window's four pages, by page and role
#pragma once

namespace selftest {

// The columns of the table: the page panel, then its widgets (null where a page has none).
enum PageColumn { kPage, kStart, kUser, kService, kWeb, kErrors, kGotoErr, kPrint, kLogfile, kHelp, kClose, kBox, kColumns };

// Rows in the order of the pages' modes: system, module, power-on, BIOS.
inline constexpr const char* kPageWidgets[4][kColumns] = {
    {"SystemSelftest", "PButSystemStart", "RButSystemUser", "RButSystemService", "WebWidgetSystem", "TAreaSysErrors",
     "PButSysGotoErr", "PButSystemPrint", "PButSystemLogfile", "PButSystemHelp", "PButSystemClose", nullptr},
    {"ModuleSelftest", "PButModuleStart", "RButModuleUser", "RButModuleService", "WebWidgetModule", "TAreaModErrors",
     "PButModGotoErr", "PButModulePrint", "PButModuleLogfile", "PButModuleHelp", "PButModuleClose", "CBoxModules"},
    {"PowerOnSelftest", "PButPostStart", "RButPostUser", "RButPostService", "WebWidgetPost", "TAreaPostErrors",
     "PButPostGotoErr", "PButPostPrint", "PButPostLogfile", "PButPostHelp", "PButPostClose", "CBoxModulesPost"},
    {"BiosSoftwareRevision", "PButBIOSStart", "RButBIOSUser", "RButBIOSService", "WebWidgetBIOS", "TAreaBIOSErrors",
     "PButBIOSGotoErr", "PButBIOSPrint", "PButBIOSLogfile", "PButBIOSHelp", "PButBIOSClose", "CBoxModulesBIOS"},
};

}  // namespace selftest
