#include "sizing/sizing.h"

#include "console/codepage.h"
#include "driver/frame.h"
#include "rating/rating.h"

namespace teklor {

// The sizing search is not part of this build yet: its screen says so and
// offers the key bar, so that the flow of the sizing task can be walked.
void sizing_search(Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    d.row = 5;
    con.print_at(5, 3, cp("MÉRETEZÉS"));
    con.print_at(7, 3, cp("A méretezés ebben a változatban még nem érhető el."));
    con.print_at(8, 3, cp("Ellenőrzéshez válassza az /1/ feladatot az anyagok képernyőjén."));
    d.row = 8;
    key_bar(d, con);
}

// Without a search the list has nothing to offer: the gear data in the
// design record are rated as they stand, so that the result screens follow.
void choose_solution(Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    d.row = 5;
    rate_all(d);
}

}  // namespace teklor
