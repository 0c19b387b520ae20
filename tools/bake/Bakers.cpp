/*
 * Lists the bakers of pictures, sound recipes and scores; a source goes to the first whose suffix
 * fits.
 */
#include "tools/bake/Job.h"
#include "tools/bake/picture/PictureBaker.h"
#include "tools/bake/sound/SoundBakers.h"

namespace tools::inline bake {

std::vector<Baker> AllBakers() {
    return {
        PictureBaker(),
        {".sound.yaml", "sound", sound::PlanSounds},
        {".abc", "sound", sound::PlanScore},
    };
}

}  // namespace tools::inline bake
