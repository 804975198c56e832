#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace pellavint {

struct IniKey {
    const char* section;
    const char* name;
};

// Every access goes to the disk, since several copies of the program may share the file.
// A missing or damaged file, or a missing or damaged value, reads as the fallback.
class IniFile {
public:
    IniFile(std::filesystem::path path, Log log);

    std::string read_string(IniKey key, std::string_view fallback) const;
    int read_number(IniKey key, int fallback) const;

    // The file is replaced in one step and keeps its other keys. A failure is logged and
    // leaves the old file.
    void write_string(IniKey key, std::string_view value) const;
    void write_number(IniKey key, int value) const;

private:
    bool replace(const std::string& content) const;

    std::filesystem::path path_;
    Log log_;
};

}  // namespace pellavint
