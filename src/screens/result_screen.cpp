/*
 * Runs the entry's draw function, then overwrites the page's report-end flag from the entry.
 */
#include "screens/screens.h"

namespace teklor {

Page show_result(const ResultScreen& screen, const Design& d, Console& con) {
    Page page = screen.show(d, con);
    page.ends_report = screen.ends_report;
    return page;
}

}  // namespace teklor
