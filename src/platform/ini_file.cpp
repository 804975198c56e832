/*
 * Reads and writes single values of an INI file, loading it afresh for each access. A write loads
 * the file, sets one key, saves the result to a string and has replace swap it in. Text passes
 * through stored_form on its way out and value_of on its way back, so a change to one needs its
 * match in the other. Numbers travel as text by the same path.
 */
#include "platform/ini_file.h"

#include <SimpleIni.h>

#include <charconv>
#include <fstream>
#include <random>

namespace pellavint {
namespace {

constexpr std::uintmax_t largest_sound_file = 1 << 20;

void load(CSimpleIniA& ini, const std::filesystem::path& path) {
    // With an error_code, a missing file is reported and not thrown. The ini then stays empty, and
    // reads give their fallbacks.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largest_sound_file) return;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (file.read(content.data(), static_cast<std::streamsize>(size))) ini.LoadData(content);
}

// The format trims a value and ends it at a line break. A value that would suffer from that is
// put in quotes, with its line breaks and backslashes escaped.
std::string stored_form(std::string_view value) {
    constexpr std::string_view fragile_ends = " \t\"";
    // The empty case comes first because front() and back() need a character. An inner backslash
    // alone needs no quotes: C:\new is stored as it is, and value_of unescapes quoted text only.
    const bool plain = value.empty() || (value.find_first_of("\r\n") == std::string_view::npos &&
                                         fragile_ends.find(value.front()) == std::string::npos &&
                                         fragile_ends.find(value.back()) == std::string::npos);
    if (plain) return std::string(value);

    std::string quoted = "\"";
    for (const char c : value) {
        switch (c) {
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\\': quoted += "\\\\"; break;
            default: quoted += c;
        }
    }
    return quoted + '"';
}

std::string value_of(std::string_view stored) {
    // A lone quote is both front and back, so the size check keeps it from passing as a quoted
    // pair.
    const bool quoted = stored.size() >= 2 && stored.front() == '"' && stored.back() == '"';
    if (!quoted) return std::string(stored);

    std::string value;
    bool escaped = false;
    for (const char c : stored.substr(1, stored.size() - 2)) {
        if (escaped) {
            value += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else if (c != '\\') {
            value += c;
        }
        // A backslash that was itself escaped starts no new escape: two backslashes and an n give
        // one backslash and an n, not a line break.
        escaped = !escaped && c == '\\';
    }
    return value;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path, Log log)
    : path_(std::move(path)), log_(std::move(log)) {}

std::string IniFile::read_string(IniKey key, std::string_view fallback) const {
    CSimpleIniA ini;
    load(ini, path_);
    const char* stored = ini.GetValue(key.section, key.name);
    return stored ? value_of(stored) : std::string(fallback);
}

int IniFile::read_number(IniKey key, int fallback) const {
    const std::string text = read_string(key, "");
    const char* end = text.data() + text.size();
    int value = 0;
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    // The number must fill the whole text, so "12px", an empty value and one too large for an int
    // all give the fallback.
    return read.ec == std::errc() && read.ptr == end ? value : fallback;
}

void IniFile::write_string(IniKey key, std::string_view value) const {
    CSimpleIniA ini;
    load(ini, path_);
    std::string content;
    // Each step runs only if the one before succeeded, so replace never gets incomplete content.
    const bool written = ini.SetValue(key.section, key.name, stored_form(value).c_str()) >= 0 &&
                         ini.Save(content) >= 0 && replace(content);
    if (!written) log_("Cannot write " + path_.string());
}

void IniFile::write_number(IniKey key, int value) const {
    write_string(key, std::to_string(value));
}

bool IniFile::replace(const std::string& content) const {
    // The draft lies beside the target, so the rename stays within one directory. The random
    // suffix keeps programs that write at the same time from sharing a draft.
    std::filesystem::path draft = path_;
    draft += "." + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file << content;
    // Closing flushes what is buffered, so a late write error shows in the stream's state before
    // the rename.
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(draft, path_, error);
    if (file && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace pellavint
