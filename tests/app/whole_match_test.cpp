/*
 * Plays seeded matches on a table of simulated machines and checks that they agree whenever
 * traffic stops. WholeMatch makes random clicks and moves while a raw listener collects the
 * relayed TurnData. Referee replays those messages in order on its own board, using the rules
 * alone, and expect_agreement compares each player with that replay and with the host. The order
 * within a round matters: forget old messages, act, wait for quiet, feed the referee, compare. A
 * separate test plays a second match at the same table.
 */
#include <gmock/gmock.h>

#include "rules/view_tables.h"
#include "support/moves.h"
#include "support/raw_peer.h"

namespace pellavint {
namespace {

// Follows the relayed moves on a board of its own, and knows only the rules.
class Referee {
public:
    // Keeps two copies of the starting board. The public one takes on the accepted moves, while
    // fresh_ stays as it was at launch, because is_legal is given both.
    explicit Referee(const Board& fresh) : board(fresh), fresh_(fresh) {}

    testing::AssertionResult accept(const TurnData& sent) {
        if (used_[sent.mover].contains(sent.piece))
            return testing::AssertionFailure() << "placed twice";
        used_[sent.mover].insert(sent.piece);

        // A message carries the whole board after the move, so the covered cells are found by
        // difference. The index next walks the sent cells in step with for_each_cell, so both must
        // run in the same order.
        std::vector<Cell> added;
        std::size_t next = 0;
        board.for_each_cell([&](Cell cell) {
            if (sent.board[next++] != board.board_array[cell]) added.push_back(cell);
        });
        // A move that changes no cell fails here too: with nothing added there is no anchor to
        // try, and the search returns false.
        if (!is_a_legal_view(sent, added))
            return testing::AssertionFailure() << "against the rules";
        for (const Cell cell : added) board.board_array[cell] = covered_by(sent.mover);
        ++moves;
        return testing::AssertionSuccess();
    }

    bool has_placed(Seat seat, PieceId piece) const { return used_[seat].contains(piece); }

    Board board;
    int moves = 0;

private:
    // Searches for the anchor and the view instead of reading them from the message. Trying just
    // the added cells as anchors is enough as long as a view covers its own anchor.
    bool is_a_legal_view(const TurnData& sent, const std::vector<Cell>& added) const {
        for (const Cell anchor : added) {
            for (int view = 0; view < std::ssize(views_of(sent.piece)); ++view) {
                std::vector<Cell> cells;
                for (const Cell step : views_of(sent.piece)[view].cells())
                    cells.push_back(anchor + step);
                // The permutation test ignores order but demands exactly the same cells, so a
                // missing or surplus cell rules the view out before the rules are asked.
                if (std::ranges::is_permutation(cells, added) &&
                    is_legal(board, fresh_, sent.mover, {sent.piece, view, anchor})) {
                    return true;
                }
            }
        }
        return false;
    }

    Board fresh_;
    PerSeat<PieceSet> used_;
};

// The seed chooses the board, the number of people, and all that they do.
class WholeMatch : public testing::TestWithParam<int> {
protected:
    // The seed gives 1 to 3 guests and board seed / 3. Seed 5, for example, seats the host with
    // three guests on board 1. The listener connects after the launch, so it takes no seat in the
    // match.
    WholeMatch() {
        for (int guest = 0; guest < 1 + GetParam() % 3; ++guest)
            table.join("Guest " + std::to_string(guest));
        table.launch();
        listener.emplace(table.port());
        listener->SizeOf = host.board().SizeOf;
        table.settle();
    }

    // Seats count from 1 and follow the order of table.players. A seat beyond the people yields
    // null, which callers take as a computer seat.
    Player* player_in(Seat seat) {
        return seat.number <= std::ssize(table.players)
                   ? &*std::next(table.players.begin(), seat.number - 1)
                   : nullptr;
    }
    Player& anybody() {
        return *player_in({1 + random.below(static_cast<int>(table.players.size()))});
    }

    // Starts at a random piece and wraps round, so each piece is tried once at most. Returns false
    // when no piece left on the pad has a legal move.
    bool move_by_hand(Player& player) {
        const int first = random.below(piece_count);
        for (int n = 0; n < piece_count; ++n) {
            const PieceId piece{(first + n) % piece_count};
            const std::optional<Move> move =
                pad_piece(player, piece) ? find_move(player, piece) : std::nullopt;
            if (!move) continue;
            player.click({}, Button::right);
            play(player, *move);
            ++moves_by_hand;
            return true;
        }
        return false;
    }

    // Out of 20 chances, two switch somebody's auto play, one puts the turn clock at its limit,
    // one skips, and sixteen try a move by hand. The last condition must keep its order: the null
    // check guards mover, and move_by_hand acts as soon as it is evaluated. Without a person to
    // move, or without a move, the round falls back to a skip.
    void let_something_happen() {
        Player* mover = player_in(host.match().turn);
        const int chance = random.below(20);
        if (chance < 2) {
            anybody().click(at::auto_play);
        } else if (chance == 2) {
            host.match().turn_timer = host.match().max_turn_time;
        } else if (chance == 3 || !mover || mover->match().auto_on || !move_by_hand(*mover)) {
            anybody().click(at::skip);
        }
    }

    // A computer seat that seemed stuck may still draw a build point that suits it.
    void wait_until_quiet() {
        // The pair holds a copy of the grid, so before keeps the old state while the table runs
        // on. Quiet means five frames with no new message at the listener and no change on the
        // host's board.
        const auto progress = [&] {
            return std::pair(listener->received_ids().size(), host.board().board_array);
        };
        for (auto before = progress();; before = progress()) {
            table.run(5);
            if (progress() == before) return;
        }
    }

    // Returns void because the ASSERT macros leave the function with a plain return. The caller
    // needs ASSERT_NO_FATAL_FAILURE to stop as well.
    void expect_agreement(Player& player, const Referee& referee) {
        const Seat seat = player.session().my_client_id;
        ASSERT_EQ(player.board().board_array, referee.board.board_array);
        ASSERT_EQ(player.board().AI_player_array, host.board().AI_player_array);
        ASSERT_EQ(player.board().current_player_array, host.board().AI_player_array[seat]);
        ASSERT_EQ(player.match().turn, host.match().turn);
        for (const Seat each : all_seats) {
            ASSERT_EQ(player.match().player_score[each], cells_of(referee.board, each));
        }
        // A piece must be missing from the pad exactly when the referee saw this seat place it, so
        // both lost and duplicated pieces show up.
        for (const PieceId piece : all_pieces) {
            ASSERT_EQ(!pad_piece(player, piece), referee.has_placed(seat, piece));
        }
    }

    // The table must be declared before host, whose initializer uses it. That also puts the host
    // in the first seat, ahead of the guests who join in the constructor body.
    Table table{static_cast<std::uint32_t>(GetParam())};
    Random random{static_cast<std::uint32_t>(GetParam())};
    Player& host = table.host("Host", "Time=30\nBoard=" + std::to_string(GetParam() / 3));
    std::optional<RawPeer> listener;
    int moves_by_hand = 0;
};

TEST_P(WholeMatch, EveryMachineAgreesWheneverTheNetworkIsQuiet) {
    Referee referee(host.board());
    for (int round = 0; round < 120; ++round) {
        listener->forget();
        let_something_happen();
        wait_until_quiet();
        for (const TurnData& move : listener->received<TurnData>())
            ASSERT_TRUE(referee.accept(move));
        for (Player& player : table.players)
            ASSERT_NO_FATAL_FAILURE(expect_agreement(player, referee));
    }
    // Guards against an empty success: if the rounds brought hardly any moves, the comparisons
    // above would prove little.
    EXPECT_GT(referee.moves, 40);
    EXPECT_GT(moves_by_hand, 0);
}

// Seeds 0 to 8 pair each number of guests with each of the three boards once.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Range(0, 9));

// The guest still holds a piece when the first match is played out, and neither that nor the old
// scores may survive. In the new match each of the four seats places one five-cell piece, so a
// score other than 5 would be a leftover.
TEST(NextMatch, StartsAfreshOnAnotherBoard) {
    Table table;
    Player& host = table.host();
    Player& guest = table.join("Bob");
    table.launch();
    pick_up(guest, PieceId::Single);
    play_out(table);
    host.click(at::new_game);
    table.settle();
    host.pick_row(at::board_list, 2);
    table.launch();
    play(host, PieceId::Lnub);
    table.settle();
    play(guest, PieceId::Lnub);
    table.settle();
    EXPECT_EQ(guest.board().SizeOf, 18);
    EXPECT_THAT(guest.match().player_score.values, testing::Each(5));
}

}  // namespace
}  // namespace pellavint
