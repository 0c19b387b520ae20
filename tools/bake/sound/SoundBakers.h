#pragma once

#include "tools/bake/Job.h"

namespace tools::inline bake::sound {

/// One job for all the sounds of a `.sound.yaml` file, as they share their instruments.
std::vector<Job> PlanSounds(const Sources& sources, const std::string& path);

/// One job for each arrangement of an `.abc` score.
std::vector<Job> PlanScore(const Sources& sources, const std::string& path);

}  // namespace tools::inline bake::sound
