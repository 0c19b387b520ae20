#include "tools/bake/Job.h"
#include "tools/bake/picture/PictureBaker.h"

namespace tools::inline bake {

std::vector<Baker> AllBakers() {
    return {
        PictureBaker(),
    };
}

}  // namespace tools::inline bake
