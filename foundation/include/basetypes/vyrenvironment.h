// vyrenvironment.h - process-wide settings: directories, message file, server, user level
#pragma once

#include "basetypes/dstring.h"

class ConditionList;

// Index of a setting; each is named after its environment variable.
enum VYREnvVar : int {
  VYRKESSBASEDIR = 0,  // base directory
  VYRKESSHELPDIR,      // help directory
  VYRKESSDOCDIR,       // documentation directory
  VYRKESSCFGDIR,       // configuration directory
  VYRKESSCDIR,         // C directory
  VYRKESSBINDIR,       // binary directory
  VYRKESSSETUPDIR,     // setup directory
  VYRKESSDBDIR,        // database directory
  VYRKESSORBFILE,      // ORB file
  VYRKESSTMPFILE,      // temporary directory (environment variable TEMP)
  VYRKESSERRFILE,      // message file
  VYRKESSSERVER,       // firmware server host
  VYRKESSPORT,         // firmware server port
  VYRKESSUSERLEVEL,    // user level
  VYRKESSLOGDIR,       // log directory
  VYRKESSSPS,          // start-up parameter set
  VYREnvVarCount
};

// Init(mode): 1 reads the registry key "Software\Velmora\S2758A\Environment" first.
enum OperationMode : int { OperationModeEnvironment = 0, OperationModeRegistry = 1 };

// The sixteen settings every instrument program needs. Each comes from a command-line switch
// ("-Port 2204"), else from the registry (registry mode), else from its environment variable,
// else from its default; relative directories lie below the base directory, which defaults
// to the directory that holds the build's bin directory.
//   const Dstring& messages = VYREnvironment::GetEnv(VYRKESSERRFILE);
// Init and SetEnv are called at start, before other threads exist; the first GetEnv may come
// from several threads at once.
class VYREnvironment {
public:
  // The setting; the table is computed on first use.
  static const Dstring& GetEnv(VYREnvVar index);
  static void SetEnv(VYREnvVar index, const Dstring& value);
  // Takes the switches of the command line, then computes the table; 1 when conditions about
  // bad switches were added, else 0.
  static int Init(int argc, char** argv, ConditionList& conditions);
  static void Init(OperationMode mode);

  static Dstring itsEnvTable[VYREnvVarCount];
  static int isInitialized;

private:
  VYREnvironment();
  static void Init();
  static void Expand(const char* variable, VYREnvVar index);
  static void Dump();
};
