// kessschemegeneral.cpp - the port scheme's unique object numbers
#include "rigmodel/kessschemegeneral.h"

int KessSchemeGeneral::NextUid() { return nextUid_++; }
