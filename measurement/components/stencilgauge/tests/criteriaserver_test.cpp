// criteriaserver_test.cpp - the fast eye-mask wrapper's point criteria against the shared firmware
// server, through the framework's suite that every component's wrapper runs
#include "stencilgauge/qzFEMPlugNPlay.h"
#include "criteriaserver.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Fem, CriteriaServer, CqzFEMPlugNPlay);
