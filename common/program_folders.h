// Where the programs find their data, and where they keep the files they write for their user.
#pragma once

#include <string>
#include <vector>

namespace qm {

// The data of an installed copy, relative to the folder of its programs: "/usr/games/" (where
// Debian keeps games) and "/usr/bin/" both give "/usr/share/quillmoor/".
inline constexpr const char* kInstalledDataFolder = "../share/quillmoor/";

// The folder a program reads its data from, with a trailing separator: its own folder when that
// holds `dataFile` (the build folder, a portable copy); else kInstalledDataFolder beside it when
// that holds the file (an installed, staged or relocated copy); else its own folder, so that the
// missing file is reported there.
std::string findDataFolder(const std::string& programFolder, const std::string& dataFile);

// The per-user folder of the freedesktop base directories: $XDG_DATA_HOME/quillmoor/, or
// home/.local/share/quillmoor/ when XDG_DATA_HOME is unset, empty or not an absolute path.
// "" when neither gives a folder.
std::string userDataFolder(const char* xdgDataHome, const char* home);

// The folder a program keeps its own files in (the roster, the settings, recordings): the data
// folder itself when it is the program's own folder and can be written (a portable copy keeps
// writing beside itself); otherwise the per-user folder of this process's environment (its
// account's home when HOME is unset). Falls back to the data folder when no per-user folder can
// be named at all. Changes nothing on disk.
std::string chooseFilesFolder(const std::string& programFolder, const std::string& dataDir);

// Makes the files folder, with its parents, when it is not the data folder and is missing, and
// gives it a copy of each of `seedFiles` from the data folder that it does not hold yet (names
// compared without regard to letter case), so that the user's settings start from the installed
// ones. Files already there are never touched. False with `error` when the folder cannot be made
// or a copy cannot be written.
bool prepareFilesFolder(const std::string& filesDir, const std::string& dataDir,
                        const std::vector<std::string>& seedFiles, std::string& error);

}  // namespace qm
