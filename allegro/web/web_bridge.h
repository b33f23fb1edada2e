/* What Allegro's web platform and the page share in the module's memory.
 * The game runs in a worker that never yields, so the page's main thread
 * comes to it: it copies each published frame to its canvas, writes the
 * player's input into a queue and answers the message box the game shows.
 * Every field the page touches is a 32-bit int at the offset player.js
 * names, read and written with Atomics. */
#ifndef WEB_BRIDGE_H
#define WEB_BRIDGE_H

#define WEB_INPUT_QUEUE_LENGTH 256

/* The sound the page plays, mixed ahead by a fragment at a time: enough
 * for the page's audio callbacks, little enough to follow the game. */
#define WEB_AUDIO_FRAGMENT_FRAMES 1024
#define WEB_AUDIO_RING_FRAMES (8 * WEB_AUDIO_FRAGMENT_FRAMES)

/* The published frames: three buffers, so that neither side ever waits for
 * the other. The game writes one, the page reads another, and the third
 * holds the newest frame, marked fresh until the page takes it in exchange
 * for the one it read. The game starts with buffer 0, the page with 2. */
#define WEB_FRAME_BUFFERS 3
#define WEB_FRAME_FRESH 4

/* An input event: its kind and two values. */
enum web_input_kind {
    WEB_KEY_DOWN = 1,     /* Allegro's scancode, the key's ASCII code (0 for none) */
    WEB_KEY_UP = 2,       /* Allegro's scancode */
    WEB_MOUSE_MOVE = 3,   /* x, y in frame pixels */
    WEB_MOUSE_BUTTONS = 4 /* Allegro's mouse_b bits */
};

/* The box's states: the game waits in WEB_BOX_SHOWN until the page answers. */
enum web_box_state { WEB_BOX_NONE = 0, WEB_BOX_SHOWN = 1, WEB_BOX_ANSWERED = 2 };

struct web_bridge {
    int frame_newest; /* the buffer of the newest frame, with WEB_FRAME_FRESH until the page takes it */
    int frame_serial; /* one more for each frame published */
    int frame_width;
    int frame_height;
    int frame_rgba; /* the buffers' address, one after another: R, G, B, A bytes; 0 without a screen */
    int input_head; /* the next slot the page writes */
    int input_tail; /* the next slot Allegro reads */
    int box_state;
    int box_text;    /* the box's text's address, UTF-8, while shown */
    int audio_rate;  /* the page's sample rate, written before main; 0 where it has no audio */
    int audio_ring;  /* the mixed sound's address: WEB_AUDIO_RING_FRAMES stereo 16-bit frames */
    int audio_write; /* the next frame Allegro's mixer writes */
    int audio_read;  /* the next frame the page plays */
    int input[WEB_INPUT_QUEUE_LENGTH][3];
};

extern struct web_bridge web_bridge;

/* Hands each queued event to Allegro's keyboard and mouse, from Allegro's
 * background thread. */
void web_keyboard_event(int scancode, int ascii, int pressed);
void web_mouse_event(int kind, int a, int b);

#endif
