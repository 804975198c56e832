#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/input.h"

namespace pellavint {

// The program's one window.
class Window {
public:
    // Opens as large as fits the display, or throws std::runtime_error.
    explicit Window(const char* title);
    ~Window();

    // Everything since the last call, in order.
    std::vector<InputEvent> take_input();

    // Costs next to nothing while the list stays the same.
    void show(const DrawList& list);

    // Returns once it has been read.
    void show_message(const std::string& text);

private:
    struct Parts;  // keeps SDL out of this header

    std::unique_ptr<Parts> parts_;
};

// Where the system wants a program to keep a user's files, or else the current folder.
std::filesystem::path user_data_folder(const char* program_name);

}  // namespace pellavint
