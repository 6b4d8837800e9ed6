// What the page does for the program: the functions of browser_page_library.js, linked
// into every program of a browser build.
#pragma once

#include <cstdint>

extern "C" {

// Starts listening to the page's keys and shows that the program runs.
void browser_page_start();
// Shows the screen as pixelWidth x pixelHeight RGB pixels, three bytes each, row by row, inside a
// border of this colour (0xRRGGBB).
// The screen's pixels, of which only the area given changed since the last present.
void browser_page_present(const std::uint8_t* rgb, std::uint32_t borderRgb, int left, int top, int width,
                          int height);
// Sleeps until the browser has painted the page as it stands.
void browser_page_let_paint();
// Sleeps until the page has a key and writes its DOM `key` value into the buffer, with a
// terminating zero; returns its length.
int browser_page_next_key(char* buffer, int size);
void browser_page_discard_keys();
// Sounds a square-wave tone after any still sounding.
void browser_page_beep(int hertz, int milliseconds);
// Shows that the program has ended, for one of the console's end reasons.
void browser_page_finish(int reason);

// Shows the keys the question being read accepts, to be tapped: their names as key scripts
// write them ("1", "-", "<Space>", "<Enter>"), separated by blanks; none for an empty text.
void browser_page_offer_keys(const char* names);
// Tells the page the key the program has just taken, by its name in a key script ("1",
// "<Enter>"), and how long the screen before it stood, for the session's link, recording and
// reload. Returns that time, or the one the session kept for the key when it is played again
// after a reload.
int browser_page_key_taken(const char* name, int milliseconds);
// Lets the page breathe between slices of a long script: shows the screen presented last,
// says that `done` of the script's `total` keys are played, and sleeps until the page has
// handled what waits.
void browser_page_breathe(int done, int total);
// Gives the page's live region and transcript one line of what a person reads (UTF-8).
void browser_page_reader_line(const char* line);
// Offers these bytes, a PNG file, as a download named as F12 names a picture in the window:
// the page's program and the local time, as in newton-unit-20261222-010203.png.
void browser_page_save_picture(const std::uint8_t* bytes, int size);

// Begins the next frame of the session's animation, which the page keeps: the change of the
// screen since the frame before, as the pixel runs of its area (core/pixel_runs.h).
void browser_page_animation_frame(const char* change);
// The frame begun last has stood so many milliseconds.
void browser_page_animation_time(int milliseconds);

// The key script the page begins with, or null; the caller frees it. `source` tells whose:
// 0 the address's `keys` parameter, 1 a recording opened on the page, 2 the session kept
// across a reload.
char* browser_page_start_keys(int* source);
// The page's chaining functions are declared where they are used, in chaining_browser.cpp.
}
