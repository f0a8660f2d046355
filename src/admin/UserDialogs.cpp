#include "admin/UserDialogs.h"

void UserDialogs::open(Dialog, StrumvalenMain&, Mode&) {
    // Students' dialogs arrive with profiles; until then their entries are greyed and never reach here.
}
