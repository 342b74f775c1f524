// The levels file library's public header: the model, the readers, the writers and the text form.
//
// Usage:
//   Game at start-up:   LevelsDirectory dir;  loadLevelsDirectory(dataDir + "quillmoor.lev", dir, error)
//                       then dir.levelNames[k - 1] is the name of level k.
//   Game, level start:  LevelRecord level;  loadLevel(path, k, level, error)
//                       level.cellAt(row, column) with row 0..height-1, column 0..width-1.
//   Editor open/save:   LevelsFile file;  loadLevelsFile(path, file, error);  ...;
//                       saveLevelsFile(path, file, error)   (levels[0] is level 1; keep
//                       header.levelCount equal to levels.size()).
//   In memory:          readLevelsFile / readLevelsDirectory / readLevel take a std::span of the
//                       file's bytes, writeLevelsFile makes them.
//   Text form:          levelsBytesToText / levelsTextToBytes (docs/levels-text-format.md).
// Every function returns false with a message in `error` and leaves its output untouched when
// the input is damaged or cannot be written; nothing reads or writes out of bounds.
#pragma once

#include "levelsfile/levels_layout.h"
#include "levelsfile/levels_model.h"
#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_text.h"
#include "levelsfile/levels_writer.h"
