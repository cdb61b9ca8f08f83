#pragma once

#include "Platform/Engine/FieldRecord.h"
#include "Scripts/Common/PoolManager/PoolTexts.h"
#include "Scripts/Common/PoolManager/TemplatePool.h"

#include <memory>
#include <string>
#include <vector>

namespace pools {

// A template pool as a scene or template document configures it. A document names objects only
// through asset locations, so the template is named by its path below the spawn pool's object: a
// child of the same document (kept under an inactive child, so that it does not run itself).
struct TemplatePoolOptions : TemplatePoolSettings {
    std::string templatePath;
};

// A template pool with the options and no template yet.
std::shared_ptr<TemplatePool> MakeTemplatePool(const TemplatePoolOptions& options);
// The options of a template pool; the path is empty when its template is not below the root.
TemplatePoolOptions OptionsOf(const TemplatePool& pool, const engine::Transform& root);

} // namespace pools

template <> struct engine::RecordMembers<pools::TemplatePoolOptions> {
    using O = pools::TemplatePoolOptions;
    static constexpr auto members =
        std::make_tuple(std::pair{pools::texts::kFieldTemplate, &O::templatePath},
                        std::pair{pools::texts::kFieldPreloadCount, &O::preloadCount},
                        std::pair{pools::texts::kFieldPreloadTime, &O::preloadTime},
                        std::pair{pools::texts::kFieldPreloadFrames, &O::preloadFrames},
                        std::pair{pools::texts::kFieldPreloadDelay, &O::preloadDelay},
                        std::pair{pools::texts::kFieldLimitInstances, &O::limitInstances},
                        std::pair{pools::texts::kFieldLimitAmount, &O::limitAmount},
                        std::pair{pools::texts::kFieldLimitFIFO, &O::limitFIFO},
                        std::pair{pools::texts::kFieldCullDespawned, &O::cullDespawned},
                        std::pair{pools::texts::kFieldCullAbove, &O::cullAbove},
                        std::pair{pools::texts::kFieldCullDelay, &O::cullDelay},
                        std::pair{pools::texts::kFieldCullMaxPerPass, &O::cullMaxPerPass},
                        std::pair{pools::texts::kFieldAutoDestroy, &O::autoDestroy},
                        std::pair{pools::texts::kFieldTemplateLogMessages, &O::_logMessages});
};
