// vyrenvsources.cpp - switches, variables, defaults and set values behind the environment settings
#include "vyrenvsources.h"

namespace {

// Directories are joined with slashes on this platform; the base directory's default is
// computed, not taken from this table.
const VYREnvSource kSources[VYREnvVarCount] = {
    {"-BaseDir", "VYRKESSBASEDIR", "VYRKESSBASEDIR", ""},
    {"-HelpDir", "VYRKESSHELPDIR", "VYRKESSHELPDIR", "help"},
    {"-DocDir", "VYRKESSDOCDIR", "VYRKESSDOCDIR", "doc"},
    {"-CfgDir", "VYRKESSCFGDIR", "VYRKESSCFGDIR", "cfg"},
    {"-CDir", "VYRKESSCDIR", "VYRKESSCDIR", "c"},
    {"-BinDir", "VYRKESSBINDIR", "VYRKESSBINDIR", "bin"},
    {"-SetupDir", "VYRKESSSETUPDIR", "VYRKESSSETUPDIR", "bin/setup"},
    {"-DBDir", "VYRKESSDBDIR", "VYRKESSDBDIR", "db"},
    {"-OrbDir", "VYRKESSORBFILE", "VYRKESSORBFILE", "vyr.srv"},
    {"-TmpDir", "TEMP", "VYRKESSTMPFILE", "c"},
    {"-ErrFile", "VYRKESSERRFILE", "VYRKESSERRFILE", "bin/errmsg.bin"},
    {"-Server", "VYRKESSSERVER", "VYRKESSSERVER", ""},
    {"-Port", "VYRKESSPORT", "VYRKESSPORT", "2203"},
    {"-UserLevel", "VYRKESSUSERLEVEL", "VYRKESSUSERLEVEL", "customer"},
    {"-LogDir", "VYRKESSLOGDIR", "VYRKESSLOGDIR", "log"},
    {"-SPS", "VYRKESSSPS", "VYRKESSSPS", "1"},
};

VYREnvSetValue setValues[VYREnvVarCount];

}  // namespace

const VYREnvSource& EnvSource(int index) { return kSources[index]; }

VYREnvSetValue& EnvSetValue(int index) { return setValues[index]; }

Dstring EnvRowValue(int index) {
  return setValues[index].set ? setValues[index].value : Dstring(kSources[index].defaultText);
}
