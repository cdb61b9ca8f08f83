#include "app/Options.h"
#include "app/Runner.h"
#include "app/RunnerTexts.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%.*s%s\n\n%s", static_cast<int>(runner_texts::kMessagePrefix.size()),
                     runner_texts::kMessagePrefix.data(), error.c_str(), UsageText());
        return runner_texts::kExitUsage;
    }
    if (options->help) {
        std::fputs(UsageText(), stdout);
        return runner_texts::kExitNormal;
    }
    return Runner(*options).Run();
}
