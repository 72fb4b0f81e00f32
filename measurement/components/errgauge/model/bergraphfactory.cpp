// bergraphfactory.cpp - the bit-error-ratio model's graph factory, given by the graph's library
#include <atomic>

#include "errgauge/qzBERMeasModel.h"

namespace {

std::atomic<IqzGLDrawGraphSupportFactory*> graphFactory{nullptr};

}  // namespace

void CqzBERMeasModel::SetGraphFactory(IqzGLDrawGraphSupportFactory* factory) { graphFactory = factory; }

IqzGLDrawGraphSupportFactory* CqzBERMeasModel::GetGraphFactory() { return graphFactory; }
