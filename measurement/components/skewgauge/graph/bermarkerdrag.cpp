// bermarkerdrag.cpp - the output timing graph's BER threshold marker drag, made from the
// framework's drag for this graph
#include "qzframework/graph/qzBERMarkerDragImpl.h"
#include "skewgauge/qzDUTDrawGraph.h"

template class CqzBERMarkerDrag<CqzDUTDrawGraph>;
