/*
 * Opens SDL's default audio output and has its callback thread pull blocks out of a mixer,
 * stamping each with a steady clock. The mixer is passed as a bare pointer, so it must outlive the
 * device object.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>

#include "engine/audio/audio.h"

namespace engine {
namespace {

void FillBlock(void* mixer, Uint8* block, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<StereoFrame*>(block), size / sizeof(StereoFrame)},
                                  AudioDevice::Now());
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a dozen lines of its own, and the game says in one what matters.
void SilenceAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  // Looked up at run time, so the program needs no ALSA at link time and skips this where the
  // function is not loaded.
  const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw AudioError(SDL_GetError());
  const SDL_AudioSpec format{.freq = SampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = BlockFrames,
                             .callback = FillBlock,
                             .userdata = &mixer};
  _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (_id == 0) {
    // Copied first, since shutting the subsystem down may overwrite SDL's message.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw AudioError(reason);
  }
  // SDL opens a device paused; blocks are asked for only from here on.
  SDL_PauseAudioDevice(_id, 0);
}

AudioDevice::~AudioDevice() {
  SDL_CloseAudioDevice(_id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioDevice::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
