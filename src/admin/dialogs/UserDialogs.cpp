#include "admin/dialogs/UserDialogs.h"

bool UserDialogs::available() const {
    // The dialogs arrive with students' profiles; until then their entries stay greyed.
    return false;
}

void UserDialogs::open(Dialog, Mode&) {
    // Greyed entries never reach here.
}
