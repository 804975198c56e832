/*
 * Gives a test a directory of its own under the system's temporary folder and deletes it with all
 * its contents at the end. Copying is ruled out, as the first copy to go would delete the folder
 * under the other.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace pellavint {

// A new, empty folder that goes when this does.
class ScratchFolder {
public:
    ScratchFolder() {
        // create_directory returns false when the name is taken, and then another is drawn. Other
        // failures throw.
        do {
            const std::string name = "pellavint-" + std::to_string(std::random_device()());
            path_ = std::filesystem::temp_directory_path() / name;
        } while (!std::filesystem::create_directory(path_));
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which a destructor
        // must not do.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, std::string_view content) const {
        // The stream is a temporary, so the file is written and closed when this statement ends.
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};

}  // namespace pellavint
