// The game's tunes by number: the file, where in it the tune starts (in sixteenth notes) and
// whether it loops. The content generator reads the same table to check that every tune is
// written to start where the game starts it.
#pragma once

struct TuneEntry {
  int number;
  const char* file;  // in the data folder
  int start;         // sixteenth notes from the file's start, -1 = from the beginning
  bool loops;
};

//                                  number  file      start  loops
constexpr TuneEntry MUSIC_TABLE[] = {
    {1, "b01.mid", 15, true},    {2, "b02.mid", -1, true},    {3, "b03.mid", 5, true},
    {4, "b04.mid", 10, true},    {5, "b05.mid", 32, true},    {6, "b06.mid", 15, true},
    {7, "b07.mid", 143, true},   {8, "b08.mid", 110, true},   {9, "b09.mid", 140, true},
    {10, "b10.mid", -1, true},   {11, "b11.mid", 140, true},  {13, "b13.mid", -1, true},
    {14, "b14.mid", -1, true},   {15, "b15.mid", -1, true},   {70, "b10.mid", 335, true},
    {77, "b01.mid", 590, false},  // the staff-roll ending, played once
};
