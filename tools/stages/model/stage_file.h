/// Reads and writes the stage files.
#pragma once

#include <filesystem>
#include <string>

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// `assets` is the game's assets folder.
std::filesystem::path StagePath(const std::filesystem::path& assets, int number);

/// Throws, naming the file, when it is missing or malformed.
Stage ReadStage(const std::filesystem::path& assets, int number);

/// The text of a stage's file: a shelf to two lines or so, with defaults left out.
std::string FormatStage(const Stage& stage);

}  // namespace shelfwise::stages
