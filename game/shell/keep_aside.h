// Moves a damaged file out of the way under a free name, so that saving later never destroys it.
#pragma once

#include <string>

namespace qm {

// Renames `path` to the first free name of path + ".damaged", ".damaged2", ".damaged3", ...
// An earlier kept copy is never overwritten. On success `keptPath` is the new path.
bool keepAside(const std::string& path, std::string& keptPath, std::string& error);

// Like keepAside, but the file also stays where it is: the free name is a hard link to it (or,
// where hard links cannot be made, a copy). For a symbolic link, the file it points to is kept.
bool keepCopyAside(const std::string& path, std::string& keptPath, std::string& error);

// The last component of a path, for messages.
std::string fileNameOf(const std::string& path);

}  // namespace qm
