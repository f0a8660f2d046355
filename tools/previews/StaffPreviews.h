// Strumvalen Guitar - pictures of the staff's window to look at: the sharpest and the flattest key on the narrow
// staff, and natural harmonics with the mouse on the wide one.
#pragma once

#include <QString>
#include <QStringList>

namespace StaffPreviews {

/// Writes each picture into `folder` (made if missing) as NAME.png and, three times enlarged, NAME-x3.png. The
/// program's pictures must be found (AppClass made, its code base the program's folder). Returns the files that
/// could not be written.
QStringList write(const QString& folder);

} // namespace StaffPreviews
