#ifndef DATAFOLDER_H
#define DATAFOLDER_H

#include <QString>

// Sub-folders of the data folder, each with its trailing "/".
inline constexpr char localDataDirName[] = "localDataDir/";
inline constexpr char sDataDirName[] = "sDataDir/";
inline constexpr char uDataDirName[] = "uDataDir/";

// The program's own data folder, ending in "/".
QString dataFolder();
QString logFilePath();
// Creates the three sub-folders; a folder that cannot be made is left out.
void createDataFolders();

#endif // DATAFOLDER_H
