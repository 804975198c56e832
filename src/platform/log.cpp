/*
 * Joins the break to the line first, so both go out in one insertion.
 */
#include "platform/log.h"

#include <iostream>

#include "platform/utf8.h"

namespace pellavint {

void log_to_standard_error(std::string_view line) {
    std::cerr << printable(line) + '\n';
}

}  // namespace pellavint
