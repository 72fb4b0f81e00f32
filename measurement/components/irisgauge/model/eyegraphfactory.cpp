// eyegraphfactory.cpp - the eye model's graph factory, given by the graph's library
#include <atomic>

#include "irisgauge/qzEYEMeasModel.h"

namespace {

std::atomic<IqzGLDrawGraphSupportFactory*> graphFactory{nullptr};

}  // namespace

void CqzEYEMeasModel::SetGraphFactory(IqzGLDrawGraphSupportFactory* factory) { graphFactory = factory; }

IqzGLDrawGraphSupportFactory* CqzEYEMeasModel::GetGraphFactory() { return graphFactory; }
