#pragma once

#include <QString>

namespace vantrel {

// A picture path of a branding file made absolute. Empty stays empty. A network path
// ("\\server\share\top.bmp"), a drive path ("D:\art\top.bmp") and an absolute path of this
// system stay as they are. Any other path is taken inside the program folder; its backslashes
// separate folders, so a file written for Windows ("pictures\top.bmp") works here too.
QString ResolveProgramPath(const QString& path, const QString& programFolder);

// Where the branding file that the "Customization" setting names lies: a name with a folder in it
// (a slash or a backslash) as it is, a bare file name in the program folder.
QString BrandingFilePath(const QString& customizationFile, const QString& programFolder);

}  // namespace vantrel
