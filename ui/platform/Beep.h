#pragma once

// Sound names of the desktop's sound theme for the six kinds of error
// signal; nullptr for an index that has no sound.
const char* ZvukovaUdalost(int sound);

// Plays the error signal of the given kind and returns at once; the sound
// plays in the background. With no sound device it does nothing.
void ChybovyZvuk(int sound);
