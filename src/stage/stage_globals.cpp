// Stage play's program-wide state: stage, section and clock, the maps, the layers, the attract
// demo's controls and the star field.
#include "shell/game_state.h"
#include "stage/stage.h"

Integer StageNumber, StageSection, StageTimer, TerrainCheck, StageTileSheet;
Integer LoadedTileSheet;
MapGrid BackMap, StageMap;
Integer LayerMapColumn[4], LayerMapRow[4];
Integer LayerOffsetX[10], LayerOffsetY[10];
Integer LayerSpeedX[10], LayerSpeedY[10];
Integer DemoButtons[3];
Integer DemoPlay;
Star Stars[100];
double StarAngles[51];

void VisitStageState(StateVisitor& v) {
  v(StageNumber);
  v(StageSection);
  v(StageTimer);
  v(TerrainCheck);
  v(StageTileSheet);
  v(LoadedTileSheet);
  v(BackMap);
  v(StageMap);
  v(LayerMapColumn);
  v(LayerMapRow);
  v(LayerOffsetX);
  v(LayerOffsetY);
  v(LayerSpeedX);
  v(LayerSpeedY);
  v(DemoButtons);
  v(DemoPlay);
  v(Stars);
  v(StarAngles);
}
