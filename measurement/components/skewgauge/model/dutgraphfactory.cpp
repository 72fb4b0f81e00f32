// dutgraphfactory.cpp - the output timing model's graph factory, given by the graph's library
#include <atomic>

#include "skewgauge/qzDUTMeasModel.h"

namespace {

std::atomic<IqzGLDrawGraphSupportFactory*> graphFactory{nullptr};

}  // namespace

void CqzDUTMeasModel::SetGraphFactory(IqzGLDrawGraphSupportFactory* factory) { graphFactory = factory; }

IqzGLDrawGraphSupportFactory* CqzDUTMeasModel::GetGraphFactory() { return graphFactory; }
