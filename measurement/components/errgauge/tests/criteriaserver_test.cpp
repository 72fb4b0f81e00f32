// criteriaserver_test.cpp - the bit-error-ratio wrapper's point criteria against the shared firmware
// server, through the framework's suite that every component's wrapper runs
#include "errgauge/qzBERPlugNPlay.h"
#include "criteriaserver.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Ber, CriteriaServer, CqzBERPlugNPlay);
