/*
 * Derives both the pictures and the boxes of pieces from the cells in the view tables, so that the
 * two agree. Every offset counts from the anchor cell.
 */
#include "pad/piece_sprites.h"

#include <utility>

#include "pad/pad_layout.h"
#include "rules/view_tables.h"

namespace pellavint {
namespace {

Rect box_of(Cell cell) {
    return {cell.across * piece_cell_size, cell.down * piece_cell_size, piece_cell_size,
            piece_cell_size};
}

// A painter is given only a frame number, so the piece has to be fixed at compile time.
template <PieceId Piece>
void paint_view(Picture& picture, Rect, int view) {
    for (const Cell cell : views_of(Piece)[view].cells()) {
        paint_tile(picture, sprite_single.box.moved(box_of(cell).corner()));
    }
}

template <std::size_t... Id>
std::array<Sprite, piece_count> make_sprites(std::index_sequence<Id...>) {
    constexpr Rect slot{-anchor_cell_in_slot.x, -anchor_cell_in_slot.y, slot_size, slot_size};
    return {Sprite{slot, static_cast<int>(views_of(all_pieces[Id]).size()),
                   paint_view<all_pieces[Id]>}...};
}

}  // namespace

const Sprite& sprite_piece(PieceId piece) {
    // Built once, on the first call.
    static const auto sprites = make_sprites(std::make_index_sequence<piece_count>());
    return sprites.at(index_of(piece));
}

Rect view_box(PieceId piece, int view) {
    // Starting from the anchor cell keeps it in the box whatever cells the view lists.
    Rect box = box_of({});
    for (const Cell cell : views_of(piece)[view].cells()) box = united(box, box_of(cell));
    return box;
}

}  // namespace pellavint
