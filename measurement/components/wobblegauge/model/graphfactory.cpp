// graphfactory.cpp - the spectral-jitter model's graph factory, given by the graph's library
#include <atomic>

#include "wobblegauge/qzSPECJITMeasModel.h"

namespace {

std::atomic<IqzGLDrawGraphSupportFactory*> graphFactory{nullptr};

}  // namespace

void CqzSPECJITMeasModel::SetGraphFactory(IqzGLDrawGraphSupportFactory* factory) { graphFactory = factory; }

IqzGLDrawGraphSupportFactory* CqzSPECJITMeasModel::GetGraphFactory() { return graphFactory; }
