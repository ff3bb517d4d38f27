#include "tools/audio/clips.h"

namespace tools {
namespace {

// Semitones from A4: C5 = 3, E5 = 7, G5 = 10, C6 = 15.
constexpr int C4 = -9, A3 = -12, F3 = -16, G3 = -14;

Clip numAdd() {  // two rising blips: something was gained
  Clip c(0.16);
  c.tone({0.0, 0.07, pitch(15), pitch(19), Wave::Triangle, 0.6, 0.003, 25});
  c.tone({0.06, 0.1, pitch(22), pitch(27), Wave::Triangle, 0.6, 0.003, 22});
  c.normalize(0.8);
  return c;
}

Clip brick() {  // a crunchy thud
  Clip c(0.3);
  c.tone({0.0, 0.25, 140, 55, Wave::Sine, 0.9, 0.002, 14});
  c.noise(0.0, 0.3, 0.7, 16, 0.35, 7);
  c.normalize(0.85);
  return c;
}

Clip spin() {  // a wheel's ticks slowing down
  Clip c(1.2);
  double t = 0, gap = 0.045;
  for (int i = 0; t < 1.1; ++i) {
    c.tone({t, 0.025, 2200, 1800, Wave::Sine, 0.5, 0.001, 120});
    c.noise(t, 0.015, 0.25, 200, 0.8, 11 + uint32_t(i));
    t += gap;
    gap *= 1.12;
  }
  c.normalize(0.7);
  return c;
}

Clip jump() {  // a springy upward slide
  Clip c(0.3);
  c.tone({0.0, 0.28, 260, 880, Wave::Square, 0.35, 0.005, 6});
  c.tone({0.0, 0.28, 520, 1760, Wave::Sine, 0.25, 0.005, 8});
  c.normalize(0.75);
  return c;
}

Clip win() {  // a rising arpeggio ending on a held chord
  Clip c(1.3);
  const int notes[] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i) {
    double start = 0.1 * i, length = i == 3 ? 0.95 : 0.3;
    c.tone({start, length, pitch(notes[i]), pitch(notes[i]), Wave::Triangle, 0.5, 0.004, i == 3 ? 3.0 : 9.0});
    c.tone({start, length, pitch(notes[i] + 12), pitch(notes[i] + 12), Wave::Sine, 0.18, 0.004, i == 3 ? 4.0 : 12.0});
  }
  c.tone({0.3, 0.8, pitch(3), pitch(3), Wave::Sine, 0.3, 0.02, 3});
  c.normalize(0.8);
  return c;
}

Clip click() {  // a soft interface tick
  Clip c(0.05);
  c.tone({0.0, 0.045, 1400, 1100, Wave::Sine, 0.8, 0.001, 90});
  c.noise(0.0, 0.01, 0.2, 300, 0.6, 3);
  c.normalize(0.7);
  return c;
}

Clip needle() {  // the reward needle passing a mark
  Clip c(0.08);
  c.tone({0.0, 0.07, 2600, 2400, Wave::Sine, 0.6, 0.001, 60});
  c.tone({0.0, 0.05, 3900, 3700, Wave::Sine, 0.25, 0.001, 80});
  c.normalize(0.65);
  return c;
}

Clip punch() {  // a low, quick hit
  Clip c(0.22);
  c.tone({0.0, 0.2, 180, 50, Wave::Sine, 1.0, 0.002, 12});
  c.noise(0.0, 0.05, 0.5, 60, 0.5, 5);
  c.normalize(0.9);
  return c;
}

Clip decrease() {  // a falling blip: something was lost
  Clip c(0.22);
  c.tone({0.0, 0.2, pitch(7), pitch(-5), Wave::Square, 0.45, 0.003, 7});
  c.normalize(0.7);
  return c;
}

Clip countdown() {  // one beep of a countdown
  Clip c(0.18);
  c.tone({0.0, 0.16, pitch(12), pitch(12), Wave::Triangle, 0.6, 0.006, 10});
  c.tone({0.0, 0.16, pitch(24), pitch(24), Wave::Sine, 0.15, 0.006, 14});
  c.normalize(0.7);
  return c;
}

Clip music() {
  // Four seconds at 120 beats a minute: C, Am, F, G, two beats each. Every note ends inside the
  // loop, so it repeats without a seam.
  const double beat = 0.5;
  Clip c(8 * beat);
  const int roots[] = {C4 - 12, A3 - 12, F3 - 12, G3 - 12};
  const int chords[][3] = {
      {C4, C4 + 4, C4 + 7}, {A3 + 12, A3 + 15, A3 + 19}, {F3 + 12, F3 + 16, F3 + 19}, {G3 + 12, G3 + 16, G3 + 19}};
  for (int bar = 0; bar < 4; ++bar) {
    double at = bar * 2 * beat;
    for (int e = 0; e < 4; ++e)  // bass in eighths
      c.tone(
          {at + e * beat / 2, beat / 2 - 0.02, pitch(roots[bar]), pitch(roots[bar]), Wave::Triangle, 0.45, 0.005, 5});
    const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int s = 0; s < 8; ++s) {  // arpeggio in sixteenths, an octave up
      int note = chords[bar][order[s]] + 12;
      c.tone({at + s * beat / 4, beat / 4 - 0.01, pitch(note), pitch(note), Wave::Square, 0.12, 0.004, 10});
    }
    for (int k = 0; k < 2; ++k)  // a soft kick on each beat
      c.tone({at + k * beat, 0.18, 120, 45, Wave::Sine, 0.6, 0.002, 14});
    c.noise(at + beat, 0.06, 0.12, 40, 0.9, 21 + uint32_t(bar));  // off-beat hat
  }
  c.normalize(0.6);
  return c;
}

}  // namespace

std::vector<NamedClip> gameClips() {
  return {{"NumAdd", false, numAdd()},       {"Brick", false, brick()}, {"Spin", false, spin()},
          {"Jump", false, jump()},           {"Win", false, win()},     {"Click", false, click()},
          {"Needle", false, needle()},       {"Punch", false, punch()}, {"Decrease", false, decrease()},
          {"Countdown", false, countdown()}, {"music", true, music()}};
}

}  // namespace tools
