// SPDX-License-Identifier: MIT
#include "lista/driver/report.hpp"

int main() {
    lista::run_list_tests();
    return 0;
}
