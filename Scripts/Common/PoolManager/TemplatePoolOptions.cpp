/*
 * Converts between a template pool and the options a document stores for it, naming the template
 * by its path below a root.
 */
#include "Scripts/Common/PoolManager/TemplatePoolOptions.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

namespace pools {

std::shared_ptr<TemplatePool> MakeTemplatePool(const TemplatePoolOptions& options) {
    auto pool = std::make_shared<TemplatePool>();
    static_cast<TemplatePoolSettings&>(*pool) = options;
    return pool;
}

TemplatePoolOptions OptionsOf(const TemplatePool& pool, const engine::Transform& root) {
    TemplatePoolOptions options{pool, {}};
    std::string path;
    // Climbs from the template, prepending names; the path counts only once the root is reached,
    // so c under b gives "b/c".
    for (const engine::Transform* at = pool.templateTransform.Get(); at && at != &root;
         at = at->GetParent()) {
        path = at->GetSceneObject().GetName() + (path.empty() ? "" : "/" + path);
        if (at->GetParent() == &root) {
            options.templatePath = path;
        }
    }
    return options;
}

} // namespace pools
