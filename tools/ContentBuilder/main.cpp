#include "tools/ContentBuilder/BuilderTexts.h"
#include "tools/ContentBuilder/ContentBuilder.h"
#include "tools/ContentBuilder/SdfFontMode.h"
#include "tools/ContentBuilder/SdfFontTexts.h"

#include <fmt/format.h>

#include <cstdio>
#include <span>
#include <string_view>

int main(int argc, char** argv) {
    using namespace contentbuilder;
    if (argc > 1 && std::string_view(argv[1]) == sdf_texts::Mode)
        return RunSdfFontMode(std::span<char* const>(argv + 2, static_cast<size_t>(argc - 2)));
    BuildOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == texts::OptSource) {
            options.sourceFolder = argv[i + 1];
        } else if (name == texts::OptOutput) {
            options.outputFolder = argv[i + 1];
        } else if (name == texts::OptResources) {
            options.resourcesFolder = argv[i + 1];
        }
    }
    if (options.sourceFolder.empty() || options.outputFolder.empty()) {
        fmt::print(stderr, "{}\n", texts::Usage);
        return 2;
    }
    std::string error;
    const auto manifest = BuildPackage(options, error);
    if (!manifest) {
        fmt::print(stderr, fmt::runtime(texts::Failed), error);
        fmt::print(stderr, "\n");
        return 1;
    }
    fmt::print(fmt::runtime(texts::Built), manifest->package, manifest->version, manifest->bundles.size());
    fmt::print("\n");
    return 0;
}
