#pragma once

namespace Knock {

// The content names of the library's core: tag libraries, materials, the manager and the object components.
void RegisterKnockCoreContent();

}  // namespace Knock
