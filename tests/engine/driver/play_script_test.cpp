#include "engine/driver/play_script.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace eng {
namespace {

struct BadLine {
    std::string script;
    std::string message;
};

class MalformedScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedScript, NamesTheLineAndWhatIsWrong) {
    const ParsedScript parsed = parsePlayScript(GetParam().script);
    const auto* error = std::get_if<ScriptError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->describe(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Lines, MalformedScript,
                         ::testing::Values(BadLine{"wait 1\n\n# fine\njump 3\n", "script:4: unknown command \"jump\""},
                                           BadLine{"tap 100\n", "script:1: usage: tap X Y"},
                                           BadLine{"tap 1 2 3\n", "script:1: usage: tap X Y"},
                                           BadLine{"move 1 up\n", "script:1: not a number \"up\"; usage: move X Y"},
                                           BadLine{"wait 1e400\n",
                                                   "script:1: not a number \"1e400\"; usage: wait SECONDS"},
                                           BadLine{"wait -1\n", "script:1: seconds must not be negative"},
                                           BadLine{"frames 2.5\n", "script:1: frames needs a whole number"},
                                           BadLine{"drag 0 0 10 10 -2\n", "script:1: seconds must not be negative"},
                                           BadLine{"key menu\n", "script:1: unknown key \"menu\" (back or home)"},
                                           BadLine{"shot picture.jpg\n", "script:1: shot needs a .png file name"},
                                           BadLine{"expect-scene\n", "script:1: usage: expect-scene NAME"},
                                           BadLine{"dump now\n", "script:1: usage: dump"}));

TEST(PlayScript, ReadsCommandsAroundCommentsAndBlankLines) {
    const ParsedScript parsed =
        parsePlayScript("# a run\n\n  tap 960 540  # the middle\r\nwait 0.5\ndrag 1 2 3 4 0.25\nquit\n");
    const auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed);
    ASSERT_NE(commands, nullptr);
    ASSERT_EQ(commands->size(), 4u);
    EXPECT_EQ((*commands)[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ((*commands)[0].line, 3);
    EXPECT_EQ((*commands)[0].numbers[1], 540.0);
    EXPECT_EQ((*commands)[2].numbers[4], 0.25);
    EXPECT_EQ((*commands)[3].kind, ScriptCommand::Kind::Quit);
}

}  // namespace
}  // namespace eng
