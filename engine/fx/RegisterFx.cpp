/*
 * Binds each component class to the string it is looked up by, which is separate from the class
 * name, so renaming a class must leave its string alone.
 */
#include "engine/fx/RegisterFx.h"

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/SpinWheel.h"

namespace wf {

void RegisterFx() {
    AudioClip::RegisterLoader();
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<SpinWheel>("SpinWheel");
}

}  // namespace wf
