/*
 * Registers the audio source that availability is judged by as a required field.
 */
#include "game/frame/audio/SoundSource.h"

#include "engine/content/Fields.h"

namespace game::inline frame {

void SoundSource::Describe(Fields& fields) {
    fields.Required("source", source);
}

}  // namespace game::inline frame
