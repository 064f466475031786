#pragma once
// Resources paths: how content files name each other ("Items/Key", "Entities/Door"). A path is a relative
// name inside one folder of the content root, never a file system path: it may not be empty, absolute, hold
// a backslash, a ':' (drive letters, and the component part of a reference), a control character, or an
// empty, "." or ".." part. Paths that come from outside (a saved file) go through the same check.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Exception.h"

namespace engine {

// Bad content: the message names the file and the place in it ("<file>: $.components[1]._door: ...").
HUSH_EXCEPTION(ContentException, InvalidDataException);

// What is wrong with `path` ("has a '..' part"), or nothing when it is a valid resources path.
[[nodiscard]] std::optional<std::string> ResourcePathProblem(std::string_view path);

// Throws ContentException ("Invalid resources path \"../x\": has a '..' part") unless `path` is valid.
void CheckResourcePath(std::string_view path);

}  // namespace engine
