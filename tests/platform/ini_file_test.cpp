/*
 * Writes and reads values through an INI file in a scratch folder, with damaged contents and with
 * a file that cannot be replaced. Failures reach the log as lines, which the tests count.
 */
#include "platform/ini_file.h"

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace pellavint {
namespace {

constexpr IniKey name{"Player", "Name"};
constexpr IniKey board{"Options", "Board"};

class IniFileTest : public testing::Test {
protected:
    IniFile file_at(const std::filesystem::path& path) {
        return {path, [this](std::string_view line) { log.emplace_back(line); }};
    }

    ScratchFolder folder;
    std::vector<std::string> log;
    // Has to come after folder and log: its path is made from the one, and its messages go to the
    // other.
    IniFile file = file_at(folder.path() / "Save.ini");
};

TEST_F(IniFileTest, AnyNameReadsBackAndOtherKeysStay) {
    folder.write("Save.ini", "[Options]\nBoard=2\n[Other]\nKey=kept\n");
    // Quotes, semicolons, brackets and line breaks have a meaning in INI files. Written raw, the
    // name with a line break would bring its own Board=1 into the file, and the option would no
    // longer read 2.
    for (const char* written :
         {"Ann", "", " ", "  both ends  ", "\"quoted\"", "\"", "a;b=c[d]", "; note", "\\#\\", "\\n",
          "<<<END", "Zoë", "\xFF\xFE", "\ttab\t", "two\n[Options]\nBoard=1", "cr\r"}) {
        file.write_string(name, written);
        EXPECT_EQ(file.read_string(name, "fallback"), written);
        EXPECT_EQ(file.read_number(board, 0), 2);
    }
    EXPECT_EQ(file.read_string({"Other", "Key"}, ""), "kept");
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(IniFileTest, WhatIsMissingOrDamagedGivesTheFallback) {
    EXPECT_EQ(file.read_string(name, "fallback"), "fallback");
    for (const char* damaged : {"", "\xFF\x01[[[", "[Options]\nBoard=", "[Options]\nBoard=1x",
                                "[Options]\nBoard=99999999999999999999", "Board=1"}) {
        folder.write("Save.ini", damaged);
        EXPECT_EQ(file.read_number(board, 7), 7) << damaged;
        // Damage must not stop a later write: 1 is read afterwards, no longer the fallback 7.
        file.write_number(board, 1);
        EXPECT_EQ(file.read_number(board, 7), 1) << damaged;
    }
}

TEST_F(IniFileTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    // A name so long that the new copy's, which is longer still, cannot be made.
    const std::string long_name(255, 'n');
    folder.write(long_name, "[Options]\nBoard=2\n");
    const IniFile stuck = file_at(folder.path() / long_name);
    // Common file systems allow names of 255 characters at most, so the file itself fits but
    // nothing longer does.
    stuck.write_number(board, 1);
    EXPECT_EQ(log.size(), 1U);
    EXPECT_EQ(stuck.read_number(board, 0), 2);
}

}  // namespace
}  // namespace pellavint
