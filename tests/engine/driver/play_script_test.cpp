/*
 * Checks the parser that turns script text into a list of commands or a single error. The
 * malformed cases are a table run through one parameterised test that compares the complete
 * message, line number included. The remaining tests pin the accepted side: values exactly at the
 * limits, and comments, blank lines and indentation around commands.
 */
#include "engine/driver/play_script.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace eng {
namespace {

// One script and the exact text its error must describe.
struct BadLine {
    std::string script;
    std::string message;
};

class MalformedScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedScript, NamesTheLineAndWhatIsWrong) {
    const ParsedScript parsed = parsePlayScript(GetParam().script);
    const auto* error = std::get_if<ScriptError>(&parsed);
    // The pointer is null when the script parsed without an error, so this has to stop the test
    // before the next line reads through it.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->describe(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScript,
    ::testing::Values(
        BadLine{"wait 1\n\n# fine\njump 3\n", "script:4: unknown command \"jump\""},
        BadLine{"tap 100\n", "script:1: usage: tap X Y"}, BadLine{"tap 1 2 3\n", "script:1: usage: tap X Y"},
        BadLine{"move 1 up\n", "script:1: not a number \"up\"; usage: move X Y"},
        BadLine{"wait 1e400\n", "script:1: not a number \"1e400\"; usage: wait SECONDS"},
        BadLine{"wait -1\n", "script:1: seconds must not be negative"},
        BadLine{"frames 2.5\n", "script:1: frames needs a whole number"},
        BadLine{"drag 0 0 10 10 -2\n", "script:1: seconds must not be negative"},
        BadLine{"key menu\n", "script:1: unknown key \"menu\" (back or home)"},
        BadLine{"shot picture.jpg\n", "script:1: shot needs a .png file name"},
        BadLine{"expect-scene\n", "script:1: usage: expect-scene NAME"}, BadLine{"dump now\n", "script:1: usage: dump"},
        BadLine{"frames 1e300\n", "script:1: frames must be at most 5184000"},
        BadLine{"wait 1e20\n", "script:1: seconds must be at most 86400"},
        BadLine{"drag 0 0 10 10 1e9\n", "script:1: seconds must be at most 86400"},
        BadLine{"tap 1e30 5\n", "script:1: coordinates must be within -100000 to 100000"},
        BadLine{"wait 1\n" + std::string(5000, 'x') + "\n", "script:2: the line is longer than 4096 characters"},
        BadLine{std::string(1 << 20, '\n') + "wait 1\n", "script:1048577: the script is longer than 1048576 bytes"},
        BadLine{std::string(100000, '\0'), "script:1: the line is longer than 4096 characters"}));

// The hash and 4095 spaces make exactly 4096 characters, the longest line allowed. It is a
// comment, so three commands remain.
TEST(PlayScript, TakesTheLongestLineAndTheLargestNumbers) {
    const ParsedScript parsed =
        parsePlayScript("frames 5184000\nwait 86400\ntap -100000 100000\n#" + std::string(4095, ' ') + "\n");
    // The streamed text is evaluated just when the assertion fails; on success std::get would
    // throw, as the variant then holds the commands.
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed)) << std::get<ScriptError>(parsed).describe();
    EXPECT_EQ(std::get<std::vector<ScriptCommand>>(parsed).size(), 3u);
}

TEST(PlayScript, ReadsCommandsAroundCommentsAndBlankLines) {
    const ParsedScript parsed =
        parsePlayScript("# a run\n\n  tap 960 540  # the middle\r\nwait 0.5\ndrag 1 2 3 4 0.25\nquit\n");
    const auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed);
    ASSERT_NE(commands, nullptr);
    ASSERT_EQ(commands->size(), 4u);
    EXPECT_EQ((*commands)[0].kind, ScriptCommand::Kind::Tap);
    // The comment and the blank line before it are counted, so errors at run time can point to the
    // line in the file.
    EXPECT_EQ((*commands)[0].line, 3);
    EXPECT_EQ((*commands)[0].numbers[1], 540.0);
    // The fifth number of drag is its duration, after the start and end points.
    EXPECT_EQ((*commands)[2].numbers[4], 0.25);
    EXPECT_EQ((*commands)[3].kind, ScriptCommand::Kind::Quit);
}

}  // namespace
}  // namespace eng
