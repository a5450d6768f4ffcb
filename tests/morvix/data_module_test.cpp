/*
 * Checks how JSON files become tables, how loaded modules are kept, and how the parser reports bad
 * text. The module tests resolve names to the fixture folder and start and end with an empty
 * cache, so no module carries over from one test to the next. The parser tests hand text straight
 * to the parser and need neither.
 */
#include "morvix/data_module.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "morvix/json_reader.h"
#include "morvix/table.h"

namespace morvix {
namespace {

class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        setPathResolver([](std::string_view name) -> std::optional<std::string> {
            const std::string path = std::string(FZ_TEST_FIXTURES) + "/morvix/" + std::string(name);
            return std::filesystem::exists(path) ? std::optional<std::string>(path) : std::nullopt;
        });
        clearDataModuleCache();
    }
    void TearDown() override {
        setPathResolver(nullptr);
        clearDataModuleCache();
    }
};

TEST_F(DataModuleTest, ObjectsArraysAndNumberKeys) {
    const Value m = loadDataModule("module");
    ASSERT_TRUE(m.isTable());
    // A key that is written as a plain whole number becomes a number, negative ones included. "01"
    // and "1.5" stay text, and since "1" was turned into a number, looking it up as text finds
    // nothing.
    EXPECT_EQ(m[1]["name"].asString(), "first");
    EXPECT_EQ(m[2]["list"].length(), 2u);  // the null leaves a hole before element 4
    EXPECT_EQ(m[2]["list"][4].asNumber(), 4);
    EXPECT_EQ(m["01"].asString(), "text key");
    EXPECT_TRUE(m[-3].asBool());
    EXPECT_EQ(m["1.5"].asString(), "text");
    EXPECT_TRUE(m["1"].isNil());
}

TEST_F(DataModuleTest, LoadedOncePerProcess) {
    const Value a = loadDataModule("module");
    const Value b = loadDataModule("module.json");
    // Tables compare by identity here: a and b are one table under two spellings of the name,
    // while a fresh read with the same content is not equal.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, loadJson("module.json"));  // loadJson reads again
}

TEST_F(DataModuleTest, MissingBlankAndMalformedGiveNothing) {
    EXPECT_TRUE(loadDataModule("no_such_module").isNil());
    EXPECT_TRUE(loadJson("blank.json").isNil());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(loadDataModule("broken").isNil());
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("broken.json:4:1:"), std::string::npos) << out;
}

TEST(JsonReader, ErrorsCarryLineAndColumn) {
    struct Case {
        const char* text;
        std::size_t line, column;
    } cases[] = {
        {"{\"a\": }", 1, 7},
        {"[1,\n2,\n x]", 3, 2},
        {"{} extra", 1, 4},
    };
    // Lines and columns count from 1: the brace that stands where a value should be is the seventh
    // character. Text after a complete value is an error too, reported where it starts.
    for (const Case& c : cases) {
        JsonError error;
        EXPECT_FALSE(parseJson(c.text, error).has_value()) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
    }
}

TEST(JsonReader, DeepNestingIsRefused) {
    JsonError error;
    // Nesting exactly as deep as the limit is still accepted.
    const std::string ok = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(parseJson(ok, error).has_value());
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(parseJson(deep, error).has_value());
    // The parser stops at the first bracket beyond the limit, so the depth it reaches does not
    // grow with the input.
    EXPECT_EQ(error.column, static_cast<std::size_t>(kMaxJsonDepth) + 1);
}

}  // namespace
}  // namespace morvix
