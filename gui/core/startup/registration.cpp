// registration.cpp - the GUI program's entries into the GUI library and the help library
#include "panelcore/registration.h"

#include "basetypes/conditionlist.h"
#include "guidebook/guidebook.h"
#include "panelcore/classregistration.h"
#include "panelcore/entrypoints.h"

void registration::Init() {
  ConditionList dropped;
  panelcore::Init(dropped);
  guidebook::Init();
  RegisterConstants();
  RegisterEvents();
  RegisterVerbs();
  RegisterClasses();
  RegisterWindows();
  LoadDatLibs();
}

void registration::RegistrationFinished() {
  panelcore::RegistrationFinished();
  guidebook::RegistrationFinished();
}

void registration::End() {
  UnregisterWindows();
  ConditionList dropped;
  panelcore::End(dropped);
  guidebook::End();
}

void registration::RegisterConstants() {
  panelcore::RegisterConstants();
  guidebook::RegisterConstants();
}

void registration::RegisterEvents() {
  panelcore::RegisterEvents();
  guidebook::RegisterEvents();
}

void registration::RegisterVerbs() {
  panelcore::RegisterVerbs();
  guidebook::RegisterVerbs();
}

void registration::RegisterClasses() {
  panelcore::RegisterClasses();
  guidebook::RegisterClasses();
}

void registration::RegisterWindows() {
  panelcore::RegisterWindows();
  guidebook::RegisterWindows();
}

void registration::UnregisterWindows() {
  panelcore::UnregisterWindows();
  guidebook::UnregisterWindows();
}

void registration::LoadDatLibs() {
  panelcore::LoadDatLib();
  guidebook::LoadDatLib();
}
