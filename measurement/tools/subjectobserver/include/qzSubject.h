// qzSubject.h - the subject/observer library: subjects, observers, locks, gates and model links
#pragma once

#include "qzConnection.h"
#include "qzGate.h"
#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzSubjectBase.h"
#include "qzSubjectLock.h"
#include "qzTraceFunctors.h"
#include "qzValueSubject.h"
