#pragma once
// Everything a routine needs: tasks, waits, cancellation, completion sources and combinators.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Wait.h"
#include "engine/async/WhenAll.h"
