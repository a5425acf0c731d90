// board_views: prints every view identifier of the house, one a line, in board order (the
// order the house's scene includes the view files), for the contact sheet.
#include <iostream>

#include "game/navigation/view_board.h"

int main() {
    for (std::string_view view : AllViews()) std::cout << view << '\n';
}
