#pragma once

#include <QString>

namespace terravik {

struct Session;

// The tile sheets of the data folder, enlarged without smoothing so that every tile can be
// told apart, as the tile catalogue shows them. Returns how many could not be written.
int writeSheetPictures(const Session& session, const QString& folder);

} // namespace terravik
