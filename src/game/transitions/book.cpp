// The picture book: ten pages; forward wraps 9 to 0, backward from 0 goes to page 1.
#include "game/navigation/move_manager.h"
#include "game/transitions/set_pieces.h"
#include "game/transitions/shown_picture.h"

namespace {

constexpr int kPages = 10;

void Leaf(MoveManager& m, int (*next)(int page)) {
    int k = ShownIndex(m.Book1_Go, m.Book1_Sp, kPages);
    if (k >= 0) ShowPicture(m.Book1_Go, m.Book1_Sp[static_cast<size_t>(next(k))]);
    m.audio.PlayOneShot(m.book_Oto);  // also when no page was recognised
}

}  // namespace

void DescribeBook(hl::TypeBuilder<MoveManager>& b) {
    b.Op("AAPush_Book1_1", [](MoveManager& m) { Leaf(m, [](int k) { return (k + 1) % kPages; }); });
    b.Op("AAPush_Book1_2", [](MoveManager& m) { Leaf(m, [](int k) { return k == 0 ? 1 : k - 1; }); });
}
