// Each stage's backdrop script, run after the generic scroll every stage frame.
#pragma once

void GenericScroll();
// Moves band i (2..9) by its speed; past one screen to the left it starts again.
void ScrollBand(int i);
int ReplacementTile(int t);

void BackdropStage1();
void BackdropStage2();
void BackdropStage3();
void BackdropStage4();
void BackdropStage5();
void BackdropStage6();
void BackdropStage7();
