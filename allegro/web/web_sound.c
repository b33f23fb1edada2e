/* Allegro's digital sound in the browser: its software mixer, run on
 * Allegro's background thread a fragment ahead into a ring that the page's
 * Web Audio callback plays. Where the page has no audio, there is no driver,
 * and install_sound says so as on a machine without a sound card. */
#include <stdint.h>
#include <stdlib.h>

#include "allegro.h"
#include "allegro/internal/aintern.h"
#include "allegro/platform/aintunix.h"

#include "web_bridge.h"
#include "web_drivers.h"

static int16_t* ring;

static int frames_queued(void) {
    const int written = __atomic_load_n(&web_bridge.audio_write, __ATOMIC_ACQUIRE);
    const int read = __atomic_load_n(&web_bridge.audio_read, __ATOMIC_ACQUIRE);
    return (written - read + WEB_AUDIO_RING_FRAMES) % WEB_AUDIO_RING_FRAMES;
}

/* Mixes a fragment wherever the ring has room for one. */
static void web_sound_update(int threaded) {
    (void)threaded;
    while (WEB_AUDIO_RING_FRAMES - 1 - frames_queued() >= WEB_AUDIO_FRAGMENT_FRAMES) {
        const int written = __atomic_load_n(&web_bridge.audio_write, __ATOMIC_ACQUIRE);
        _mix_some_samples((uintptr_t)(ring + 2 * written), 0, TRUE);
        __atomic_store_n(&web_bridge.audio_write, (written + WEB_AUDIO_FRAGMENT_FRAMES) % WEB_AUDIO_RING_FRAMES,
                         __ATOMIC_RELEASE);
    }
}

static int web_sound_detect(int input) {
    if (input || __atomic_load_n(&web_bridge.audio_rate, __ATOMIC_ACQUIRE) <= 0) {
        ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("The page has no audio output"));
        return FALSE;
    }
    return TRUE;
}

static int web_sound_init(int input, int voices) {
    if (!web_sound_detect(input)) return -1;
    ring = calloc(2 * WEB_AUDIO_RING_FRAMES, sizeof *ring);
    if (ring == NULL) {
        ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("Can not allocate audio buffer"));
        return -1;
    }
    _sound_bits = 16;
    _sound_stereo = TRUE;
    _sound_freq = web_bridge.audio_rate;
    digi_web.voices = voices;
    if (_mixer_init(2 * WEB_AUDIO_FRAGMENT_FRAMES, _sound_freq, TRUE, TRUE, &digi_web.voices) != 0) {
        ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("Can not init software mixer"));
        free(ring);
        ring = NULL;
        return -1;
    }
    __atomic_store_n(&web_bridge.audio_read, 0, __ATOMIC_RELEASE);
    __atomic_store_n(&web_bridge.audio_write, 0, __ATOMIC_RELEASE);
    __atomic_store_n(&web_bridge.audio_ring, (int)(uintptr_t)ring, __ATOMIC_RELEASE);
    _unix_bg_man->register_func(web_sound_update);
    return 0;
}

static void web_sound_exit(int input) {
    if (input) return;
    _unix_bg_man->unregister_func(web_sound_update);
    __atomic_store_n(&web_bridge.audio_ring, 0, __ATOMIC_RELEASE);
    _mixer_exit();
    free(ring);
    ring = NULL;
}

static int web_sound_buffer_size(void) { return WEB_AUDIO_FRAGMENT_FRAMES; }

DIGI_DRIVER digi_web = {
    .id = DIGI_WEB,
    .name = empty_string,
    .desc = empty_string,
    .ascii_name = "Web Audio",
    .max_voices = MIXER_MAX_SFX,
    .def_voices = MIXER_DEF_SFX,
    .detect = web_sound_detect,
    .init = web_sound_init,
    .exit = web_sound_exit,
    .buffer_size = web_sound_buffer_size,
    .init_voice = _mixer_init_voice,
    .release_voice = _mixer_release_voice,
    .start_voice = _mixer_start_voice,
    .stop_voice = _mixer_stop_voice,
    .loop_voice = _mixer_loop_voice,
    .get_position = _mixer_get_position,
    .set_position = _mixer_set_position,
    .get_volume = _mixer_get_volume,
    .set_volume = _mixer_set_volume,
    .ramp_volume = _mixer_ramp_volume,
    .stop_volume_ramp = _mixer_stop_volume_ramp,
    .get_frequency = _mixer_get_frequency,
    .set_frequency = _mixer_set_frequency,
    .sweep_frequency = _mixer_sweep_frequency,
    .stop_frequency_sweep = _mixer_stop_frequency_sweep,
    .get_pan = _mixer_get_pan,
    .set_pan = _mixer_set_pan,
    .sweep_pan = _mixer_sweep_pan,
    .stop_pan_sweep = _mixer_stop_pan_sweep,
    .set_echo = _mixer_set_echo,
    .set_tremolo = _mixer_set_tremolo,
    .set_vibrato = _mixer_set_vibrato,
};
