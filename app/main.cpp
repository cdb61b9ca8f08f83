/*
 * Turns the command line into options and runs them, with the Runner's result as exit code; bad
 * options print usage to stderr, a help request prints it to stdout.
 */
#include "app/Console.h"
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
        Say(error);
        std::fprintf(stderr, "\n%s", UsageText());
        return runner_texts::kExitUsage;
    }
    if (options->help) {
        std::fputs(UsageText(), stdout);
        return runner_texts::kExitNormal;
    }
    return Runner(*options).Run();
}
