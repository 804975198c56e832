// fuzz_seeds FOLDER: writes the first inputs of each fuzzer into FOLDER/<fuzzer>/.

#include <fstream>

#include "script.h"

namespace pellavint {
namespace {

std::vector<Message> one_of_each() {
    // Both TurnData seeds share this grid, and the second carries it only once.
    const std::vector<CellCode> grid(std::size_t{Grid::side} * Grid::side);
    return {
        Welcome{{2}},
        Greeting{"Bob"},
        SeatName{{2}, "Bob"},
        NameTable{},
        Chat{{2}, "", "a#b\\#c"},
        BoardOption{2},
        TurnTime{10},
        GameTimer{true},
        Launch{{2}},
        LaunchRts{{2}},
        MatchRoom{{5}},
        NewGame{},
        KeepAlive{},
        AutoStatus{{2}, true},
        SkipTurn{{1}},
        TurnData{{2}, false, PieceId::Box, grid, grid},
        TurnData{{5}, false, PieceId::Box, grid},
        AddUnit{{2}, UnitKind::wall, 0, 0, 0, 0, 0, 1},
        RemoveUnit{{2}, UnitKind::power, 0, 0, 0, 1},
        MoveUnit{{2}, UnitKind::light_jet, 0, 0, 0, 2},
        CommandArray{{2}},
        SelectionOne{{2}},
        SelectionTwo{{2}},
    };
}

// It presses the first button, sends, and lets a frame pass.
std::string step_of(Bytes packet) {
    // 0x12 sets bit 1 for the click, leaves bits 2 and 3 at entry 0, and has 1 in bits 4 and 5.
    // The size follows low byte first, as for_each_step reads it: 300 bytes become 0x2C, 0x01.
    const std::string header{0x12, static_cast<char>(packet.size()),
                             static_cast<char>(packet.size() >> 8)};
    return header + std::string(packet.begin(), packet.end());
}

void write_seeds(const std::filesystem::path& folder) {
    const auto write = [&](const char* fuzzer, int number, const std::string& input) {
        // An ofstream creates a file but no folder, so the folder must come first.
        std::filesystem::create_directories(folder / fuzzer);
        std::ofstream(folder / fuzzer / std::to_string(number), std::ios::binary) << input;
    };
    // The number runs on across both folders, so Welcome becomes host/1 and client/2, and the next
    // message host/3 and client/4.
    int number = 0;
    for (const Message& message : one_of_each()) {
        for (const char* fuzzer : {"host", "client"})
            write(fuzzer, ++number, step_of(packet_of(message)));
    }
    // Discovery reads steps too, though it ignores the 0x12. The settings fuzzer takes its whole
    // input as the file, so that seed has no header.
    write("discovery", 0, step_of(Packet{'A', 'n', 'n', 0}));
    write("settings", 0,
          "[Player]\nName = \" Ann \"\n[Options]\nBoard = 1\nTime = 15\nSwipe = 1\n");
}

}  // namespace
}  // namespace pellavint

int main(int count, char** arguments) {
    if (count != 2) return EXIT_FAILURE;
    pellavint::write_seeds(arguments[1]);
}
