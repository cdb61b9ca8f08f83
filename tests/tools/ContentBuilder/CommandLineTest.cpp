/*
 * Checks the parser by its result: a filled command for valid arguments, or no command and an
 * exact error text for refused ones. The refusals and the help requests share one parameterised
 * test, where an empty expected error selects the help branch.
 */
#include "tools/ContentBuilder/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using contentbuilder::Mode;
using contentbuilder::ParseCommandLine;

// The diff options stand apart and the folders are out of order, so this shows that position does
// not matter while repeated values keep their order. No platform is passed, so Android has to come
// from the default.
TEST(CommandLineTest, PatchModeCollectsRepeatedDiffsAndDefaultsThePlatform) {
    std::string error;
    const auto command = ParseCommandLine(
        {"patch", "--old", "a", "--diff", "lua", "--new", "b", "--cdn", "c", "--diff", "config"}, error);
    ASSERT_TRUE(command) << error;
    EXPECT_EQ(command->mode, Mode::Patch);
    EXPECT_EQ(command->patch.oldFolder, "a");
    EXPECT_EQ(command->patch.newFolder, "b");
    EXPECT_EQ(command->patch.cdnFolder, "c");
    EXPECT_EQ(command->patch.platformFolder, "Android");
    EXPECT_EQ(command->patch.diffBundles, (std::vector<std::string>{"lua", "config"}));
}

struct Usage {
    std::vector<std::string> arguments;
    // Empty: the arguments ask for the help text.
    std::string error;
};

// GoogleTest finds this overload through the type's namespace and prints the arguments when a case
// fails.
void PrintTo(const Usage& usage, std::ostream* out) {
    for (const std::string& argument : usage.arguments)
        *out << argument << ' ';
}

class UsageTest : public ::testing::TestWithParam<Usage> {};

TEST_P(UsageTest, RefusesWithTheReasonOrShowsHelp) {
    std::string error;
    const auto command = ParseCommandLine(GetParam().arguments, error);
    if (GetParam().error.empty()) {
        ASSERT_TRUE(command) << error;
        EXPECT_EQ(command->mode, Mode::Help);
        return;
    }
    EXPECT_FALSE(command);
    EXPECT_EQ(error, GetParam().error);
}

// The last row lacks the other folders patch takes, yet help is expected instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageTest,
    ::testing::Values(Usage{{}, "no mode given"}, Usage{{"--source", "a"}, "unknown mode --source"},
                      Usage{{"build", "--source", "a"}, "build needs --output"},
                      Usage{{"build", "--source", "a", "--output", "b", "--diff", "lua"},
                            "build takes no option --diff"},
                      Usage{{"version", "--old", "a", "--old", "b"}, "--old given twice"},
                      Usage{{"patch", "--old", "a", "--new", "b", "--cdn"}, "--cdn needs a value"},
                      Usage{{"version", "--old", "a", "--new", "b", "--file", "f", "--app-id", "x"},
                            "version needs --app-version"},
                      Usage{{"--help"}, ""}, Usage{{"patch", "--old", "a", "--help"}, ""}));

} // namespace
