/*
 * Tests place_piece_view in three ways: a drawn example, inputs that must change nothing, and long
 * random play judged by is_legal. The random test works out the expected board before the call, so
 * the two answers are reached separately. Marks are read from current_player_array, which the test
 * loads from the seat's AI_player_array before each try. The seeds are fixed, so a failure can be
 * repeated from the seed and attempt it prints.
 */
#include "rules/placement.h"

#include <gmock/gmock.h>

#include "core/layouts.h"
#include "core/turn_data.h"
#include "rules/view_tables.h"
#include "support/moves.h"

namespace pellavint {
namespace {

// Rows run from top to bottom and each ends in '/', so a wrong cell shows up at its place in the
// failure text. Codes without a letter are printed as an offset from '0', which gives a readable
// digit for 1 to 9.
std::string picture_of(const Grid& grid, int columns, int rows) {
    std::string picture;
    for (int down = 0; down < rows; ++down) {
        for (int across = 0; across < columns; ++across) {
            const CellCode code = grid[{across, down}];
            picture += code == 0     ? '.'
                       : code == 10  ? 'b'
                       : code == 11  ? 'x'
                       : code == 100 ? '~'
                                     : char('0' + code);
        }
        picture += '/';
    }
    return picture;
}

TEST(Placement, MarksTheOutline) {
    Board board;
    set_up_board(board, 0, {1});
    // These two cells belong to another seat and lie where the new piece would leave marks. The
    // piece covers (1,2), (1,3) and (2,3), so (3,4) touches it diagonally, and because it is taken
    // it stays '.' in the second picture instead of becoming 'b'.
    board.board_array[{3, 4}] = board.board_array[{4, 2}] = 2;
    ASSERT_TRUE(try_to_place(board, PieceId::_3L, 0, {1}, {1, 2}));
    EXPECT_EQ(picture_of(board.board_array, 5, 5), "~~~../~~.../~1..2/.11../...2./");
    // Sides are marked over anything, corners only where the board is open.
    EXPECT_EQ(picture_of(board.current_player_array, 5, 5), "~~~b./~xb../xbxb./x..x./bxx../");
}

TEST(Placement, AnAnchorOrAViewThatDoesNotExistPlacesNothing) {
    Board board;
    set_up_board(board, 0, {1});
    const Board before = board;
    // The first two moves have an anchor off the board, the next two a view number that the piece
    // lacks, and the last two a piece number past either end of the list.
    for (const Move move : {Move{PieceId::Single, 0, {-1, 3}}, Move{PieceId::Single, 0, {0, 23}},
                            Move{PieceId::Single, 1, {0, 3}}, Move{PieceId::I2, -1, {0, 3}},
                            Move{PieceId{21}, 0, {0, 3}}, Move{PieceId{-1}, 0, {0, 3}}}) {
        place_piece_view(board, move.piece, move.view, {1}, 10, 11, move.anchor);
        EXPECT_EQ(board.board_array, before.board_array);
        EXPECT_EQ(board.current_player_array, before.current_player_array);
    }
}

// Three tries in four are at a build point, since hardly anything is legal elsewhere.
Move random_move(Random& random, const Board& board, Seat seat) {
    const PieceId piece{random.below(piece_count)};
    const bool anywhere = random.below(4) == 0;
    // {0, 0} is there from the start, so that the draw below has something to choose from even
    // when the seat has no build point left.
    std::vector<Cell> anchors{{0, 0}};
    board.for_each_cell([&](Cell cell) {
        if (anywhere || board.AI_player_array[seat][cell] == buildable_mark(seat))
            anchors.push_back(cell);
    });
    return {piece, random.below(static_cast<int>(views_of(piece).size())),
            anchors[random.below(static_cast<int>(anchors.size()))]};
}

TEST(Placement, AgreesWithTheCornerAndEdgeRulesOverRandomGames) {
    for (int seed = 0; seed < 12; ++seed) {
        Random random(seed);
        Game game;
        Board& board = game.board;
        set_up_board(board, seed % board_option_count, {1});
        // Taken before the first move, because is_legal needs the start build points as they were.
        const Board fresh = board;
        int placed = 0;
        for (int attempt = 0; attempt < 3000; ++attempt) {
            const Seat seat = all_seats[attempt % seat_count];
            const Move move = random_move(random, board, seat);
            board.current_player_array = board.AI_player_array[seat];
            // Copied after current_player_array is loaded and before the call, so for a refused
            // move it is exactly the state that must remain.
            Board expected = board;
            const bool legal = is_legal(board, fresh, seat, move);
            for (const Cell step : views_of(move.piece)[move.view].cells()) {
                if (legal) expected.board_array[move.anchor + step] = covered_by(seat);
            }

            place_piece_view(board, move.piece, move.view, seat, buildable_mark(seat),
                             illegal_mark(seat), move.anchor);
            ASSERT_EQ(board.board_array, expected.board_array) << seed << ", " << attempt;
            // A legal move changes the marks, so they are compared only when the move was refused.
            ASSERT_TRUE(legal || board.current_player_array == expected.current_player_array);
            script_reset_arrays(game, seat);
            placed += legal ? 1 : 0;
        }
        // Without this a placement that refused nearly everything could still agree with is_legal
        // in most tries and prove little.
        EXPECT_GT(placed, 50);
    }
}

}  // namespace
}  // namespace pellavint
