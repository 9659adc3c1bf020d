// The main window's caption: "ORVEX 2017.8.4 - " and the display name of the
// project's file.
#pragma once

#include <QString>

namespace orvex::gui {

inline constexpr const char* kDefaultFileName = "NewShaft.ox8d";

// The file name without its directory, without ".ox8d", with a leading
// letter a-z upper-cased when the name is longer than one character.
QString DisplayName(const QString& fileName);
QString WindowCaption(const QString& fileName);

// The project still carries the name of a new one, as nothing has named it.
bool IsDefaultFileName(const QString& fileName);
// Has the extension ".ox8d" (compared in lower case).
bool HasCurrentExtension(const QString& fileName);
// `fileName` with its extension replaced by ".ox8d", or ".ox8d" appended
// when the name part has no extension.
QString WithCurrentExtension(const QString& fileName);

}  // namespace orvex::gui
