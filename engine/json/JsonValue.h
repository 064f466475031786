#pragma once
// The JSON document model shared by the two JSON facilities (JsonSerializer.h, RecordJson.h), in full: for
// code that builds or reads documents. Headers that only name the types include JsonFwd.h.

#include <nlohmann/json.hpp>

#include "engine/json/JsonFwd.h"
